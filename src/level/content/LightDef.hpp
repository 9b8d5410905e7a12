#pragma once

#include "platform/math/Math.hpp"

namespace gv {

struct LightDef {
  enum class Type { Directional, Point };
  Type type = Type::Directional;
  Vector3 position;  // metres; point lights
  Vector3 rotation;  // Euler degrees; directional lights shine along their +Z
  Color color = Color(1, 1, 1, 1);
  float intensity = 1;  // 0..8
  float range = 10;     // metres; point lights
};

}  // namespace gv
