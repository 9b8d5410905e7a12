#pragma once

#include <cstddef>

#include "level/content/FinalCutScenesDef.hpp"
#include "rewards/content/LevelRewardsLoader.hpp"

namespace gv {

class GameplayHandler;
class LevelsHandler;
class ObjectIndex;
class Transform;
struct UiNode;

// Wires the controller scene's side of the final cut scenes from the authored layout and
// content: the cut-scene camera and its per-kind details, the loot box with its opening, the
// level reward table with its slots and claim button, the weapon pop-up's item, the action,
// refusal and claim-and-equip buttons.
struct FinalCutSceneBuilder {
  struct Content {
    const FinalCutScenesDef* cutScenes = nullptr;
    const LevelRewardsDef* rewards = nullptr;
    size_t rifleCount = 0, shotgunCount = 0;
  };
  static void Build(GameplayHandler& h, const ObjectIndex& ui, const UiNode& layout, const Content& content,
                    Transform* soldier);
  // The staged sequence of a level's final cut-scene stop (if it has one), inactive until the
  // action starts it.
  static void AddStopTimeline(LevelsHandler& level, const FinalCutScenesDef& cutScenes);
};

}  // namespace gv
