#pragma once

#include <string>

namespace gv {

// One level entry of a mission in the missions screen.
struct LevelData {
  std::string levelName;
  std::string icon;          // a name of the sprite registry
  bool isCompleted = false;  // not read by the game
  // The global level number the entry stands for: current when the stored GlobalLevels equals it,
  // unlocked when GlobalLevels is at least it.
  int requiredLevelIndex = 0;
};

}  // namespace gv
