#pragma once

#include <cstdint>

#include "platform/camera/CameraBody.hpp"

namespace gv {

// A fixed offset from the follow target, in a frame chosen by the binding mode.
class OffsetFollow final : public CameraBody {
 public:
  enum class BindingMode : uint8_t {
    WorldSpace,   // the offset in world axes: the camera never turns with the target
    LocalSpace,   // in the target's heading (yaw only): world up stays up
    LockToTarget  // in the target's full rotation: pitch and roll carry the camera too
  };

  Vector3 followOffset{0, 0, -10};  // metres, right, up, forward in the binding frame
  BindingMode bindingMode = BindingMode::LockToTarget;
  Vector3 positionDamping{1, 1, 1};  // seconds per binding-frame axis; 0 snaps

  Quaternion BindingRotation(const Transform& follow) const;
  Vector3 Place(const Transform& follow, float deltaSeconds, bool snap) override;

 private:
  Vector3 position_;  // the damped camera position
};

}  // namespace gv
