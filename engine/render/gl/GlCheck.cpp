/*
 * Empties the queue of pending OpenGL errors into the log in debug builds, one line for each with
 * its name, hexadecimal code and the caller's label.
 */
#include "engine/render/gl/GlCheck.h"

#ifndef NDEBUG

#include <epoxy/gl.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      return "unknown GL error";
  }
}

}  // namespace

void GlCheck(const char* where) {
  // A lost context reports the same error forever; a bounded loop keeps the log readable.
  for (int i = 0; i < 8; ++i) {
    // Each glGetError call returns one recorded error and clears it, so several can be waiting and
    // a single call would leave some to be blamed on a later check.
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", error);
    Log::Error(std::string("OpenGL: ") + ErrorName(error) + " (" + code + ") in " + where);
  }
}

}  // namespace engine

#endif
