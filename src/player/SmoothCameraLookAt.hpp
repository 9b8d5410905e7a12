#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// Turns its object smoothly toward a target, on real time so that it keeps turning in slow motion
// and while paused.
class SmoothCameraLookAt : public Behaviour {
 public:
  Handle<Transform> target;
  float smoothSpeed = 5;      // share of the remaining turn per second of real time
  bool canFollowNow = false;  // set by the scene

 protected:
  void LateUpdate() override;
};

}  // namespace gv
