#pragma once

#include <string>
#include <vector>

namespace gv {

// One level entry of a mission card.
struct LevelData {
  std::string levelName;
  std::string icon;  // sprite name
  bool isCompleted = false;  // kept for the catalogue's shape; the card reads the stored global level
  int requiredLevelIndex = 0;  // the stored global level while this level is the next to play
};

// One mission of the campaign: a named run of consecutive levels, in play order.
struct MissionData {
  std::string missionName;
  std::vector<LevelData> levels;
};

struct MissionsDef {
  std::vector<MissionData> missions;  // seven, in campaign order
};

}  // namespace gv
