#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine {

// A linked vertex + fragment shader pair. Sources are bodies without a #version line: the
// shared header picks desktop GLSL 3.30 or GLSL ES 3.00 (SNAKELOCKS_GLES). A shader that fails
// to build logs its compiler output and draws nothing.
class GlProgram {
 public:
  GlProgram(std::string name, const char* vertexBody, const char* fragmentBody);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return m_program != 0; }
  void Use() const { glUseProgram(m_program); }
  // The location of a uniform, or -1 (which GL ignores); look up once, at set-up.
  GLint Uniform(const char* name) const;

 private:
  GLuint Compile(GLenum stage, const char* body) const;

  std::string m_name;
  GLuint m_program = 0;
};

}  // namespace engine
