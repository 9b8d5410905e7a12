#pragma once

#include "platform/math/Math.hpp"

namespace gv {

struct LightDef {
  enum class Type { Directional, Point };
  enum class Shadows { None, Hard, Soft };
  Type type = Type::Directional;
  Shadows shadows = Shadows::None;  // real-time shadows; the window draws the sun's only
  Vector3 position;  // metres; point lights
  Vector3 rotation;  // Euler degrees; directional lights shine along their +Z
  Color color = Color(1, 1, 1, 1);
  float intensity = 1;  // 0..8
  float range = 10;     // metres; point lights
};

}  // namespace gv
