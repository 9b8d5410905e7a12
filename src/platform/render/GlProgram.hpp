#pragma once

#include <string>

#include "platform/math/Color.hpp"
#include "platform/math/Matrix4x4.hpp"

namespace gv {

// A linked GLSL 3.30 program. Compile and link errors come back with the program's name and
// the driver's log, so a broken shader is said at start-up rather than drawn as nothing.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const;
  unsigned id() const { return program_; }

  void Set(const char* uniform, const Matrix4x4& m) const;
  void Set(const char* uniform, const Vector3& v) const;
  void Set(const char* uniform, const Color& c) const;
  void Set(const char* uniform, float x, float y, float z, float w) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, int value) const;

 private:
  int Location(const char* uniform) const;
  unsigned program_ = 0;
};

}  // namespace gv
