#pragma once

#include <string>
#include <vector>

#include "level/content/DummyTargetDef.hpp"

namespace gv {

// The gameplay controller's lists (content/gameplay.json).
struct GameplayDef {
  std::vector<std::string> SceneNames;  // the four environment scenes, by level-index band
  std::string MenuSceneName;
  std::vector<int> levelsToReturnToMenu;               // global level numbers
  std::vector<int> levelsToShowVideoRewardOnCutscene;  // global level numbers
  std::vector<int> levelsToShowActionCamera;           // global level numbers
  DummyTargetDef DummyTarget;
};

}  // namespace gv
