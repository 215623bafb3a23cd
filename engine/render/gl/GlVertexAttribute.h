#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

// GL takes offsets into a bound buffer disguised as pointers.
inline const void* ByteOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

// Turns on an attribute read from the bound array buffer: `components` values of `type` at
// `offset` bytes into each vertex of `stride` bytes (normalised: integers read as 0..1).
inline void EnableVertexAttribute(GLuint location, GLint components, GLenum type,
                                  GLboolean normalised, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, normalised, stride, ByteOffset(offset));
}

}  // namespace engine
