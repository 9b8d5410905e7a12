#include "platform/camera/VirtualCamera.hpp"

#include "platform/camera/CameraSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

VirtualCamera::VirtualCamera() = default;
VirtualCamera::~VirtualCamera() = default;

void VirtualCamera::OnEnable() {
  // A camera coming live starts at its goal: damping left over from an earlier life would slide
  // it in from wherever it was switched off.
  snapNext_ = true;
  CameraSystem::Get().Add(this);
}

void VirtualCamera::OnDisable() { CameraSystem::Get().Remove(this); }

void VirtualCamera::OnTargetObjectWarped(const Transform* target, const Vector3& displacement) {
  (void)displacement;  // the snap places the camera from the target where it is now
  if (target && target == follow.get()) snapNext_ = true;
}

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
  state_.position = position;
  state_.rotation = rotation;
  state_.lens = lens;
  transform()->SetPositionAndRotation(position, rotation);
  snapNext_ = true;
}

Quaternion VirtualCamera::Aim(const Vector3& position) const {
  if (const Transform* target = lookAt.get()) {
    const Vector3 toTarget = target->position() - position;
    if (toTarget.sqrMagnitude() > 1e-8f) return Quaternion::LookRotation(toTarget, Vector3::up);
  }
  if (const Transform* target = follow.get()) return Quaternion::LookRotation(target->forward(), Vector3::up);
  return transform()->rotation();
}

void VirtualCamera::UpdateCameraState(float deltaSeconds) {
  Vector3 position = transform()->position();
  if (const Transform* target = follow.get(); target && body_) {
    position = body_->Place(*target, deltaSeconds, snapNext_);
    snapNext_ = false;
  } else if (target) {
    // A set-up mistake, not a state of play: the camera stays put, once said in the log.
    Log::Once(Cat("VirtualCamera.nobody.", name()),
              Cat("VirtualCamera.cpp UpdateCameraState: '", name(), "' follows '", target->name(),
                  "' but has no body (SetBody<ThirdPersonFollow> or <OffsetFollow>); it stays put"));
  }
  state_.position = position;
  state_.rotation = Aim(position);
  state_.lens = lens;
  transform()->SetPositionAndRotation(state_.position, state_.rotation);
}

}  // namespace gv
