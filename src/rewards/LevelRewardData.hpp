#pragma once

#include <vector>

#include "rewards/SingleReward.hpp"

namespace gv {

// What the loot box of one level index gives, in display order. Looked up by level index (0 to
// 35), not by global level: after the wrap of the level order the same items come again.
struct LevelRewardData {
  int level = 0;
  std::vector<SingleReward> rewards;
};

}  // namespace gv
