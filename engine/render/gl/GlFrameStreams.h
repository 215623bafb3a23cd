#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/gl/GlStreamBuffer.h"

namespace engine {

struct QuadBatch;
struct RenderFrame;

// A frame's streamed data in two uploads, however many draws read it: the mesh instances, blob
// shadows, sprites and every batch's vertices in one region of a vertex buffer, every batch's
// indices in one region of an index buffer, rebased onto the batches' shared vertices so that
// each batch is a range of the indices. Needs the GL context current.
class GlFrameStreams {
 public:
  // Where a batch's triangles are in the index buffer.
  struct IndexRange {
    std::size_t byteOffset;
    std::uint32_t count;
  };

  // Writes the frame's data; the index buffer is bound to batchArray, the vertex array the
  // batches draw with, which is left bound. Batches are taken in drawing order: the trails, the
  // world batches, then the canvas batches; batchRange(i) is the i-th of them. False when the
  // driver could not map a buffer: nothing streamed can be drawn this frame.
  bool Upload(const RenderFrame& frame, GLuint batchArray);

  GLuint vertexBuffer() const { return m_vertices.name(); }
  // Byte offsets in vertexBuffer() of the frame's lists.
  std::size_t instancesOffset() const { return m_instancesOffset; }
  std::size_t shadowsOffset() const { return m_shadowsOffset; }
  std::size_t spritesOffset() const { return m_spritesOffset; }
  std::size_t batchVerticesOffset() const { return m_batchVerticesOffset; }
  const IndexRange& batchRange(std::size_t i) const { return m_batchRanges[i]; }

 private:
  void CollectBatches(const RenderFrame& frame);
  bool WriteVertices(const RenderFrame& frame);
  bool WriteIndices(GLuint batchArray);

  GlStreamBuffer m_vertices{GL_ARRAY_BUFFER};
  GlStreamBuffer m_indices{GL_ELEMENT_ARRAY_BUFFER};
  std::vector<const QuadBatch*> m_batches;
  std::vector<IndexRange> m_batchRanges;
  std::size_t m_batchVertexCount = 0;
  std::size_t m_batchIndexCount = 0;
  std::size_t m_instancesOffset = 0;
  std::size_t m_shadowsOffset = 0;
  std::size_t m_spritesOffset = 0;
  std::size_t m_batchVerticesOffset = 0;
};

}  // namespace engine
