#pragma once

#include <array>

#include "player/CameraStateData.hpp"

namespace gv {

// The gameplay camera rig's authored set-up (content/cameras/gameplay_camera.json): what
// ApplyGameplayCamera hands to the rig and to the smoother of the camera's follow target.
struct GameplayCameraDef {
  float transitionSpeed = 5;                // transition progress per second of game time
  float CameraLookTowardsCrosshair = 0.3f;  // seconds of real time of the aim-weight rise
  float smoothSpeed = 5;                    // degrees per second, running
  float smoothSpeedWhenInCover = 5;         // degrees per second, at stops
  // Degrees the gameplay view looks down from the soldier's heading: the camera rises behind him
  // and the fight stands above his head, between the top bar and the HUD's buttons.
  float viewPitch = 0;
  // [0] sitting left, [1] sitting right, [2] standing left, [3] standing right, [4] briefcase.
  std::array<CameraStateData, 5> AllCameraStateData;
};

}  // namespace gv
