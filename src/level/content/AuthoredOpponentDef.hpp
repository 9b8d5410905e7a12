#pragma once

#include <string>

#include "platform/math/Math.hpp"

namespace gv {

// An opponent placed by hand at a stop instead of being generated: the tutorial's dummy
// targets (and, later, vehicles). The stop's `Enemies` list starts with these.
struct AuthoredOpponentDef {
  std::string name;
  Vector3 position;  // metres
  Vector3 rotation;  // Euler degrees
};

}  // namespace gv
