#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.hpp"

namespace gv {

// An opponent placed by hand at a stop instead of being generated: the tutorial's dummy
// targets, and the enemy vehicles of vehicle stops. The stop's `Enemies` list starts with these.
struct AuthoredOpponentDef {
  std::string name;
  Vector3 position;  // metres
  Vector3 rotation;  // Euler degrees
  // A vehicle's drive in, metres: it starts at the first point and stops, to fire, at `position`.
  // Empty: it stands at `position` from the start.
  std::vector<Vector3> route = {};
};

}  // namespace gv
