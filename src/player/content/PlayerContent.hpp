#pragma once

#include <memory>

#include "platform/anim/AnimatorControllerDef.hpp"
#include "player/content/AttachmentsDef.hpp"
#include "player/content/CinematicCamerasDef.hpp"
#include "player/content/EffectsDef.hpp"
#include "player/content/GameplayCameraDef.hpp"
#include "player/content/WeaponCatalogue.hpp"

namespace gv {

// What the soldier's builder reads: his animation controller (content/animators/soldier.json),
// his gear (content/player/attachments.json), the camera rig (content/cameras/gameplay_camera.json)
// and the guns he can hold (content/weapons/); and what the pools of his shots are built from
// (content/effects/effects.json).
struct PlayerContent {
  std::shared_ptr<const AnimatorControllerDef> soldierAnimator;
  AttachmentsDef attachments;
  GameplayCameraDef camera;
  WeaponCatalogue weapons;
  EffectsDef effects;
  CinematicCamerasDef cinematicCameras;  // content/cameras/cinematic_cameras.json
};

}  // namespace gv
