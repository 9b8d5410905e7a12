#pragma once

#include "platform/camera/CameraBody.hpp"

namespace gv {

// Over the shoulder: from the follow target, out to the shoulder, up the vertical arm, then back
// along the target's forward axis, all in the target's own frame. Offsets read right, up,
// forward: (0.5, 0.3, -2) is half a metre right, 0.3 up and 2 behind.
class ThirdPersonFollow final : public CameraBody {
 public:
  Vector3 shoulderOffset{0.5f, -0.4f, 0};  // metres, target frame; x is the right shoulder
  float verticalArmLength = 0.4f;          // metres up from the shoulder
  // 0..1: 1 puts the camera at the right shoulder, 0 mirrors it to the left, 0.5 centres it.
  float cameraSide = 1;
  float cameraDistance = 2;              // metres behind the arm's end
  Vector3 damping{0.1f, 0.5f, 0.3f};     // seconds per target axis (right, up, forward); 0 snaps

  // The offset from the target to the camera in the target's frame, side applied.
  Vector3 LocalOffset() const;
  Vector3 Place(const Transform& follow, float deltaSeconds, bool snap) override;

 private:
  Vector3 dampedTarget_;  // the followed point, lagging the target by the damping
};

}  // namespace gv
