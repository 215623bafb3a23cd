#include "engine/render/gl/GlStreamBuffer.h"

#include <algorithm>

namespace engine {

GlStreamBuffer::GlStreamBuffer(GLenum target) : m_target(target) {
  glGenBuffers(1, &m_buffer);
}

GlStreamBuffer::~GlStreamBuffer() {
  glDeleteBuffers(1, &m_buffer);
}

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
  Bind();
  if (bytes > m_capacity) m_capacity = std::max<std::size_t>(bytes, m_capacity * 2);
  glBufferData(m_target, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(m_target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
