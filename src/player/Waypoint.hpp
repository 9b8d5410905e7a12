#pragma once

#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// One point of the player's route.
struct Waypoint {
  Handle<Transform> transform;
  bool isStopPoint = false;
  bool isSlidePoint = false;     // with isStopPoint: the soldier slides into this stop
  bool isJumpOverPoint = false;  // the soldier vaults when approaching this point
};

}  // namespace gv
