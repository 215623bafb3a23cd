/*
 * Packs a frame's lists into one vertex region and one index region. Collecting the batches comes
 * first, because it fixes their order, their totals and their index ranges, which size both
 * mappings. The vertex write then records where each list starts, and the index write walks the
 * batches in the same order, so its running vertex count matches where their vertices were laid.
 */
#include "engine/render/gl/GlFrameStreams.h"

#include <cstring>

#include "engine/render/RenderFrame.h"

namespace engine {

namespace {

std::size_t Aligned(std::size_t bytes) {
  constexpr std::size_t alignment = StreamRing::kAlignment;
  // Rounds up to a multiple: were the alignment 16, 20 bytes would become 32 and 32 would stay 32.
  return (bytes + alignment - 1) / alignment * alignment;
}

template <typename T>
std::size_t BytesOf(const std::vector<T>& items) {
  return items.size() * sizeof(T);
}

// Copies the items to `at` bytes into the mapped region; returns where the next list goes.
template <typename T>
std::size_t Write(std::byte* region, std::size_t at, const std::vector<T>& items) {
  // An empty vector may hand out a null pointer, which memcpy must not get even for zero bytes.
  if (!items.empty()) std::memcpy(region + at, items.data(), BytesOf(items));
  return Aligned(at + BytesOf(items));
}

}  // namespace

bool GlFrameStreams::Upload(const RenderFrame& frame, GLuint batchArray) {
  CollectBatches(frame);
  return WriteVertices(frame) && WriteIndices(batchArray);
}

void GlFrameStreams::CollectBatches(const RenderFrame& frame) {
  m_batches.clear();
  m_batchRanges.clear();
  // These point into the caller's frame, so they hold only as long as it does. The trails are
  // added even when empty, which keeps them at index 0.
  m_batches.push_back(&frame.trails);
  m_batches.insert(m_batches.end(), frame.worldBatches.begin(), frame.worldBatches.end());
  m_batches.insert(m_batches.end(), frame.canvasBatches.begin(), frame.canvasBatches.end());
  m_batchVertexCount = 0;
  m_batchIndexCount = 0;
  for (const QuadBatch* batch : m_batches) {
    const auto count = static_cast<std::uint32_t>(batch->indices.size());
    // Offsets count from the start of the region for now: batches of 6 and 12 indices start at
    // bytes 0 and 24.
    m_batchRanges.push_back({m_batchIndexCount * sizeof(std::uint32_t), count});
    m_batchVertexCount += batch->vertices.size();
    m_batchIndexCount += count;
  }
}

bool GlFrameStreams::WriteVertices(const RenderFrame& frame) {
  // Pads each list as Write does, so the mapped size matches what is written. Batch vertices come
  // last and unpadded, since the indices treat them as one continuous array.
  const std::size_t bytes = Aligned(BytesOf(frame.instances)) + Aligned(BytesOf(frame.shadows)) +
                            Aligned(BytesOf(frame.sprites)) +
                            m_batchVertexCount * sizeof(BatchVertex);
  auto* region = static_cast<std::byte*>(m_vertices.Map(bytes));
  if (region == nullptr) return false;
  const std::size_t base = m_vertices.offset();
  std::size_t at = 0;
  m_instancesOffset = base + at;
  at = Write(region, at, frame.instances);
  m_shadowsOffset = base + at;
  at = Write(region, at, frame.shadows);
  m_spritesOffset = base + at;
  at = Write(region, at, frame.sprites);
  m_batchVerticesOffset = base + at;
  for (const QuadBatch* batch : m_batches) {
    if (batch->vertices.empty()) continue;
    std::memcpy(region + at, batch->vertices.data(), BytesOf(batch->vertices));
    at += BytesOf(batch->vertices);
  }
  m_vertices.Unmap();
  return true;
}

bool GlFrameStreams::WriteIndices(GLuint batchArray) {
  // The index buffer binding belongs to the vertex array.
  glBindVertexArray(batchArray);
  auto* region =
      static_cast<std::uint32_t*>(m_indices.Map(m_batchIndexCount * sizeof(std::uint32_t)));
  if (region == nullptr) return false;
  std::uint32_t firstVertex = 0;
  for (std::size_t i = 0; i < m_batches.size(); ++i) {
    const QuadBatch& batch = *m_batches[i];
    // The range is still relative to the region here; the buffer's own offset is added only after
    // this batch is copied.
    std::uint32_t* out = region + m_batchRanges[i].byteOffset / sizeof(std::uint32_t);
    // After a first batch of 4 vertices, the second batch's indices 0, 1, 2 become 4, 5, 6.
    for (const std::uint32_t index : batch.indices) *out++ = index + firstVertex;
    m_batchRanges[i].byteOffset += m_indices.offset();
    firstVertex += static_cast<std::uint32_t>(batch.vertices.size());
  }
  m_indices.Unmap();
  return true;
}

}  // namespace engine
