/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. Build comes first, then Use before Set, because glUniform calls write to the program
 * currently in use. All of it, the destructor included, needs the GL context to be current.
 */
#include "platform/render/GlProgram.hpp"

#include <vector>

#include "platform/core/Log.hpp"
#include "platform/render/Gl.hpp"

namespace gv {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating zero and is 0 without a log; one zeroed char then
  // still makes a valid empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(GLenum kind, const char* source, const char* name, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  // The version directive has to precede the rest of the shader, so it goes in here and the
  // callers' sources leave it out.
  const char* sources[] = {"#version 330 core\n", source};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = Cat("shader ", name, " (", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                "): ", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

// On failure every GL object made here is released and program_ is left at 0 after a failed link,
// so the destructor has nothing to delete.
bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = Cat("shader ", name, " (link): ", InfoLog(program_, true));
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

// Gives -1 for a name that is not an active uniform, including one the driver optimised away; GL
// silently ignores a Set to it.
int GlProgram::Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

void GlProgram::Set(const char* uniform, const Matrix4x4& m) const {
  // GL_FALSE means the matrix is passed untransposed, so m holds its elements column by column.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.m);
}
void GlProgram::Set(const char* uniform, const Vector3& v) const {
  glUniform3f(Location(uniform), v.x, v.y, v.z);
}
void GlProgram::Set(const char* uniform, const Color& c) const {
  glUniform4f(Location(uniform), c.r, c.g, c.b, c.a);
}
void GlProgram::Set(const char* uniform, float x, float y, float z, float w) const {
  glUniform4f(Location(uniform), x, y, z, w);
}
void GlProgram::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
// Sampler uniforms are set through this overload too, with the texture unit's index.
void GlProgram::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }

}  // namespace gv
