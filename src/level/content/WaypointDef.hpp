#pragma once

#include "platform/math/Math.hpp"

namespace gv {

// One point of the player's route; the route's stops are the level's cover points, in order.
struct WaypointDef {
  Vector3 position;  // metres
  bool isStopPoint = false;
  bool isSlidePoint = false;     // with isStopPoint: the soldier slides into this stop
  bool isJumpOverPoint = false;  // the soldier vaults when approaching this point
};

}  // namespace gv
