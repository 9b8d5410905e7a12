#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

class ParentConstraint;

// Sits on the object the gameplay camera follows: a parent constraint carries it with the soldier,
// and once the constraint's rotation is released (a second in) this turns it toward the soldier's
// rotation at a limited rate, one rate while running and one at stops.
class CameraTargetSmoother : public Behaviour {
 public:
  Handle<Transform> player;          // whose rotation is followed
  float smoothSpeed = 5;             // degrees per second
  float smoothSpeedWhenInCover = 5;  // degrees per second
  Handle<ParentConstraint> parentConstraint;
  float tempSmoothSpeed = 5;  // smoothSpeed at creation

  void SwitchSmoothSpeedToCover();
  void SwitchSmoothSpeedToRunning();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  static constexpr float kReleaseAfterSeconds = 1;  // game time from the first frame

  Routine ReleaseRotationAfter(float seconds);
};

}  // namespace gv
