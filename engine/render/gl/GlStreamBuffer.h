#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

// A buffer refilled every frame (instances, sprites, batches). Each upload orphans the old
// storage so the driver never waits for draws still reading it; the storage only grows.
class GlStreamBuffer {
 public:
  explicit GlStreamBuffer(GLenum target);
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  // Binds the buffer to its target and replaces its contents with bytes from data.
  void Upload(const void* data, std::size_t bytes);
  void Bind() const { glBindBuffer(m_target, m_buffer); }
  GLuint name() const { return m_buffer; }

 private:
  GLenum m_target;
  GLuint m_buffer = 0;
  std::size_t m_capacity = 0;
};

}  // namespace engine
