#pragma once

#include <string>
#include <vector>

#include "level/LevelData.hpp"

namespace gv {

// One mission of the campaign: a named run of consecutive levels, in play order.
struct MissionData {
  std::string missionName;
  std::vector<LevelData> levels;
};

struct MissionsDef {
  std::vector<MissionData> missions;  // seven, in campaign order
};

}  // namespace gv
