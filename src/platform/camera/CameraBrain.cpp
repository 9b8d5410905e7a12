#include "platform/camera/CameraBrain.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraSystem.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Mathf.hpp"

namespace gv {

namespace {
// Frame deltas summed in float fall short of a whole blend time by rounding: a blend this close
// to its end is over, so it ends on the frame it should instead of one frame late.
constexpr float kBlendEndSlack = 1e-4f;  // seconds
}  // namespace

void CameraBrain::OnEnable() { CameraSystem::Get().Add(this); }
void CameraBrain::OnDisable() { CameraSystem::Get().Remove(this); }

float CameraBrain::EaseInOut(float t) {
  const float k = Mathf::Clamp01(t);
  return k * k * (3 - 2 * k);
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
  VirtualCamera* previous = live_.get();
  live_ = next;
  if (!next || !hasOutput_ || defaultBlendTime <= 0) {
    blending_ = false;
    return;
  }
  // A camera left in the middle of a blend, or one that went away, is held where it was seen; a
  // camera that stays live keeps moving while the view leaves it.
  const bool previousLive = !blending_ && previous && previous->isActiveAndEnabled();
  fromCamera_ = previousLive ? previous : nullptr;
  fromState_ = output_;
  blending_ = true;
  blendElapsed_ = 0;
  blendDuration_ = defaultBlendTime;
}

CameraPose CameraBrain::BlendFrom() const {
  const VirtualCamera* from = fromCamera_.get();
  return from && from->isActiveAndEnabled() ? from->state() : fromState_;
}

void CameraBrain::ManualUpdate(float deltaSeconds) {
  VirtualCamera* chosen = CameraSystem::Get().HighestPriority();
  if (chosen != live_.get()) {
    SwitchTo(chosen);
  } else if (blending_) {
    blendElapsed_ += deltaSeconds;
  }
  if (!chosen) return;  // nothing to show: the camera stays as it was
  CameraPose shown = chosen->state();
  if (blending_) {
    if (blendElapsed_ >= blendDuration_ - kBlendEndSlack) {
      blending_ = false;
    } else {
      shown = CameraPose::Lerp(BlendFrom(), shown, EaseInOut(blendElapsed_ / blendDuration_));
    }
  }
  Write(shown);
}

void CameraBrain::Write(const CameraPose& state) {
  output_ = state;
  hasOutput_ = true;
  transform()->SetPositionAndRotation(state.position, state.rotation);
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = state.lens.fieldOfView;
}

}  // namespace gv
