#include "engine/ui/BatchBuilder.h"

#include <algorithm>
#include <bit>

#include <glm/common.hpp>

namespace engine {

void BatchBuilder::Clear() {
  for (std::size_t i = 0; i < m_used; ++i) m_batches[i]->Clear();
  m_used = 0;
}

void BatchBuilder::Reserve(std::size_t vertices, std::size_t indices) {
  m_vertexRoom = std::max(m_vertexRoom, std::bit_ceil(vertices));
  m_indexRoom = std::max(m_indexRoom, std::bit_ceil(indices));
}

QuadBatch& BatchBuilder::BatchFor(const MeshPaint& paint) {
  if (m_used > 0) {
    QuadBatch& last = *m_batches[m_used - 1];
    if (last.texture == paint.texture && last.alphaOnlyTexture == paint.alphaOnlyTexture &&
        m_groups[m_used - 1] == paint.group) {
      return last;
    }
  }
  if (m_used == m_batches.size()) {
    m_batches.push_back(std::make_unique<QuadBatch>());
    m_groups.push_back(0);
  }
  QuadBatch& batch = *m_batches[m_used];
  batch.Clear();
  // Which meshes land in which batch shifts as graphics come and go, so every batch keeps the
  // room of the largest one so far rather than growing again for content another batch held.
  batch.vertices.reserve(m_vertexRoom);
  batch.indices.reserve(m_indexRoom);
  batch.texture = paint.texture;
  batch.alphaOnlyTexture = paint.alphaOnlyTexture;
  batch.model = paint.model;
  m_groups[m_used] = paint.group;
  ++m_used;
  return batch;
}

void BatchBuilder::Append(const UiMesh& mesh, const MeshPaint& paint) {
  if (mesh.empty()) return;
  QuadBatch& batch = BatchFor(paint);
  const auto base = static_cast<std::uint32_t>(batch.vertices.size());
  const bool snapGlyphs = paint.flat && paint.alphaOnlyTexture;
  const std::vector<UiMeshVertex>& vertices = mesh.vertices();
  glm::vec3 snap(0.0f);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const UiMeshVertex& vertex = vertices[i];
    glm::vec3 position = paint.toBatch * glm::vec4(vertex.position, 0.0f, 1.0f);
    if (paint.flat) position.z = 0.0f;
    // A text's mesh is quads of four corners each; the first corner decides the quad's move.
    if (snapGlyphs && i % 4 == 0) snap = glm::round(position) - position;
    if (snapGlyphs) position += snap;
    batch.vertices.push_back(
        {position, vertex.uv, vertex.effect ? paint.effectColour : paint.colour});
  }
  for (const std::uint32_t index : mesh.indices()) batch.indices.push_back(base + index);
  m_vertexRoom = std::max(m_vertexRoom, batch.vertices.capacity());
  m_indexRoom = std::max(m_indexRoom, batch.indices.capacity());
}

void BatchBuilder::Collect(std::vector<const QuadBatch*>& out) const {
  for (std::size_t i = 0; i < m_used; ++i) out.push_back(m_batches[i].get());
}

}  // namespace engine
