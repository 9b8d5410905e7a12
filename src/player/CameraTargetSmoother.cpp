#include "player/CameraTargetSmoother.hpp"

#include "platform/camera/Cameras.hpp"
#include "platform/core/Time.hpp"
#include "platform/math/Quaternion.hpp"

namespace gv {

void CameraTargetSmoother::Awake() { tempSmoothSpeed = smoothSpeed; }

void CameraTargetSmoother::Start() { StartCoroutine(ReleaseRotationAfter(kReleaseAfterSeconds)); }

// The constraint carries the object with the soldier from the start; once the rig has settled
// its rotation is handed to this component alone, so that turns are smoothed.
Routine CameraTargetSmoother::ReleaseRotationAfter(float seconds) {
  co_await wait(seconds);
  if (ParentConstraint* constraint = parentConstraint) constraint->rotationAxis = ConstraintAxis::None;
}

// After every Update, so it follows the soldier's rotation of this frame.
void CameraTargetSmoother::LateUpdate() {
  if (!player) return;
  Transform* self = transform();
  self->SetRotation(
      Quaternion::RotateTowards(self->rotation(), player->rotation(), smoothSpeed * Time::deltaTime()));
}

void CameraTargetSmoother::SwitchSmoothSpeedToCover() { smoothSpeed = smoothSpeedWhenInCover; }
void CameraTargetSmoother::SwitchSmoothSpeedToRunning() { smoothSpeed = tempSmoothSpeed; }

}  // namespace gv
