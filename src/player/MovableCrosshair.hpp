#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// Stand-in for the crosshair: the values the level play controller and the level object write
// into it. Moving the crosshair and aim assist come with the crosshair itself.
class MovableCrosshair : public Behaviour {
 public:
  float sensitivity = 0;  // the touch sensitivity slider's value
  bool isZoomed = false;
  Handle<Transform> enemy;  // the enemy the aim assist leans toward
};

}  // namespace gv
