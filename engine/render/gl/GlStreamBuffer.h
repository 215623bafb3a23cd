#pragma once

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/gl/StreamRing.h"

namespace engine {

// A buffer that streamed data (instances, sprites, batch geometry) is written into every frame.
// Each write maps a region no issued draw reads (see StreamRing), unsynchronised, so neither the
// driver nor the program waits, and the storage is only re-created once every few frames.
class GlStreamBuffer {
 public:
  explicit GlStreamBuffer(GLenum target);
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  // Binds the buffer to its target and maps the bytes for writing; offset() tells where they go.
  // Null, with an error line, when the driver cannot map. Unmap before drawing.
  void* Map(std::size_t bytes);
  void Unmap();
  void Bind() const { glBindBuffer(m_target, m_buffer); }
  GLuint name() const { return m_buffer; }
  // Where the last mapped region starts in the buffer.
  std::size_t offset() const { return m_offset; }

 private:
  GLenum m_target;
  GLuint m_buffer = 0;
  StreamRing m_ring;
  std::size_t m_offset = 0;
  bool m_mapped = false;
};

}  // namespace engine
