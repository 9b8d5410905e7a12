#pragma once

#include <memory>
#include <vector>

#include "platform/anim/AnimatorControllerDef.hpp"
#include "player/content/AttachmentsDef.hpp"
#include "player/content/CharacterStats.hpp"
#include "player/content/CinematicCamerasDef.hpp"
#include "player/content/EffectsDef.hpp"
#include "player/content/GameplayCameraDef.hpp"
#include "player/content/SoldierBodyDef.hpp"
#include "player/content/GrenadeDef.hpp"
#include "player/content/ItemPicturesDef.hpp"
#include "player/content/WeaponCatalogue.hpp"

namespace gv {

// What the soldier's builder reads: his animation controller (content/animators/soldier.json),
// his gear (content/player/attachments.json), his size and the fight's aim heights
// (content/player/soldier.json), the camera rig (content/cameras/gameplay_camera.json)
// and the guns he can hold (content/weapons/); and what the pools of his shots are built from
// (content/effects/effects.json); and his grenades (content/player/grenade.json); and the
// playable characters, whose looks he wears (content/player/characters.json).
struct PlayerContent {
  std::shared_ptr<const AnimatorControllerDef> soldierAnimator;
  AttachmentsDef attachments;
  SoldierBodyDef body;
  GameplayCameraDef camera;
  WeaponCatalogue weapons;
  EffectsDef effects;
  GrenadeDef grenade;
  CinematicCamerasDef cinematicCameras;  // content/cameras/cinematic_cameras.json
  std::vector<CharacterStats> characters;  // index = stored character index
  ItemPicturesDef itemPictures;            // content/weapons/items.json
};

}  // namespace gv
