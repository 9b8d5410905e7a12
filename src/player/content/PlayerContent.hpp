#pragma once

#include <memory>

#include "platform/anim/AnimatorControllerDef.hpp"
#include "player/content/AttachmentsDef.hpp"

namespace gv {

// What the soldier's builder reads: his animation controller (content/animators/soldier.json)
// and his gear (content/player/attachments.json).
struct PlayerContent {
  std::shared_ptr<const AnimatorControllerDef> soldierAnimator;
  AttachmentsDef attachments;
};

}  // namespace gv
