#pragma once

#include <memory>

#include "platform/anim/AnimatorControllerDef.hpp"
#include "player/content/AttachmentsDef.hpp"
#include "player/content/EffectsDef.hpp"

namespace gv {

// What the soldier's builder reads: his animation controller (content/animators/soldier.json)
// and his gear (content/player/attachments.json); and what the pools of his shots are built from
// (content/effects/effects.json).
struct PlayerContent {
  std::shared_ptr<const AnimatorControllerDef> soldierAnimator;
  AttachmentsDef attachments;
  EffectsDef effects;
};

}  // namespace gv
