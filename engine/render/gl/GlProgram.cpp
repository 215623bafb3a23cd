/*
 * Builds a program from two shader bodies, each compiled behind the shared header and common
 * source. A failed compile or link is logged with the driver's message and leaves m_program at
 * zero, which Use and Uniform accept.
 */
#include "engine/render/gl/GlProgram.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // Keeps at least one zero character, so the text is terminated even when the log is empty.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexBody, const char* fragmentBody)
    : m_name(std::move(name)) {
  // Both stages compile before either result is tested, so one run logs the errors of both.
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody);
  if (vertex != 0 && fragment != 0) {
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      Log::Error("OpenGL: shader '" + m_name + "' does not link: " + InfoLog(m_program, true));
      glDeleteProgram(m_program);
      m_program = 0;
    }
  }
  // A shader attached to a program is only marked here and goes when the program does; zero, from
  // a failed compile, is ignored.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  glDeleteProgram(m_program);
}

GLuint GlProgram::Compile(GLenum stage, const char* body) const {
  const GLuint shader = glCreateShader(stage);
  // GL joins the parts in order, and the header must lead because GLSL wants its version line
  // before any code.
  const char* parts[] = {GlShaderSources::Header(), GlShaderSources::Common(), body};
  glShaderSource(shader, static_cast<GLsizei>(std::size(parts)), parts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  Log::Error("OpenGL: " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader of '" + m_name + "' does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

GLint GlProgram::Uniform(const char* name) const {
  // Asking program zero for a location would raise a GL error, so a failed program answers -1
  // itself.
  return m_program != 0 ? glGetUniformLocation(m_program, name) : -1;
}

}  // namespace engine
