#include "player/content/ApplyGameplayCamera.hpp"

#include "player/CamFollow.hpp"
#include "player/CameraTargetSmoother.hpp"
#include "player/content/GameplayCameraDef.hpp"

namespace gv {

void ApplyGameplayCamera(const GameplayCameraDef& def, CamFollow& camFollow) {
  camFollow.AllCameraStateData = def.AllCameraStateData;
  camFollow.transitionSpeed = def.transitionSpeed;
  camFollow.CameraLookTowardsCrosshair = def.CameraLookTowardsCrosshair;
  camFollow.viewPitch = def.viewPitch;
}

void ApplyGameplayCamera(const GameplayCameraDef& def, CameraTargetSmoother& smoother) {
  smoother.smoothSpeed = def.smoothSpeed;
  smoother.smoothSpeedWhenInCover = def.smoothSpeedWhenInCover;
  // The builder may apply this after the smoother woke up and kept its running speed.
  smoother.tempSmoothSpeed = def.smoothSpeed;
}

}  // namespace gv
