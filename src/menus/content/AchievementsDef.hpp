#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// One reward of an achievement: "Cash" and "Gold" pay `amount`; any other type is shown and pays nothing.
struct RewardData {
  std::string rewardIcon;  // sprite name
  int32_t amount = 0;
  std::string type;
};

// One long-term goal of the achievements panel, as content/menus/achievements.json gives it.
struct AchievementEntry {
  std::string id;  // key of its claimed flag in the save, for ever
  std::string title;
  std::string icon;  // sprite name
  // The counter that measures it: "EnemyKillsString", "HeadShotsString" or "BuyThreeWeaponsString".
  std::string progressKey;
  std::vector<int32_t> targetAmounts;  // the steps; the last one is the target
  std::vector<RewardData> rewards;     // paid in order on the claim

  int32_t target() const { return targetAmounts.empty() ? 0 : targetAmounts.back(); }
};

struct AchievementDatabase {
  std::vector<AchievementEntry> achievements;
};

}  // namespace gv
