#pragma once

#include "platform/math/Math.hpp"

namespace gv {

// Where an authored object stands: what a transform of the level holds before it is built.
struct PlacementDef {
  Vector3 position;  // metres
  Vector3 rotation;  // Euler degrees, applied Z then X then Y
};

}  // namespace gv
