#include "engine/render/gl/GlStreamBuffer.h"

#include "engine/core/Log.h"

namespace engine {

GlStreamBuffer::GlStreamBuffer(GLenum target) : m_target(target) {
  glGenBuffers(1, &m_buffer);
}

GlStreamBuffer::~GlStreamBuffer() {
  glDeleteBuffers(1, &m_buffer);
}

void* GlStreamBuffer::Map(std::size_t bytes) {
  Bind();
  const StreamRing::Region region = m_ring.Reserve(bytes);
  if (region.freshStorage) {
    glBufferData(m_target, static_cast<GLsizeiptr>(m_ring.capacity()), nullptr, GL_STREAM_DRAW);
  }
  m_offset = region.offset;
  // No draw reads this region (the ring moved past it or the storage is new): the driver need
  // not wait for them or keep the old contents.
  constexpr GLbitfield access =
      GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
  void* memory = glMapBufferRange(m_target, static_cast<GLintptr>(m_offset),
                                  static_cast<GLsizeiptr>(bytes > 0 ? bytes : 1), access);
  m_mapped = memory != nullptr;
  if (!m_mapped) Log::Error("GlStreamBuffer.Map: the driver could not map the buffer");
  return memory;
}

void GlStreamBuffer::Unmap() {
  if (!m_mapped) return;
  m_mapped = false;
  Bind();
  // False when the driver lost the storage's contents (a mode switch on some systems): the
  // frame shows wrong geometry once, the next one writes everything again.
  glUnmapBuffer(m_target);
}

}  // namespace engine
