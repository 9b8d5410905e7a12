#pragma once

#include <string>
#include <vector>

#include "rewards/RewardType.hpp"

namespace gv {

// One reward of a calendar day.
struct RewardItem {
  std::string Name;  // shown on the row of a weapon reward
  RewardType rewardType = RewardType::Cash;
  std::string icon;  // sprite of the row in the claimed pop-up
  int amount = 0;
};

// One day of the calendar.
struct DailyReward {
  std::string Name = "Day ";  // a label for the file's reader; the game does not show it
  std::vector<RewardItem> rewards;
};

// content/menus/daily_rewards.json: the days of the cycle in order; their number is its length.
struct DailyRewardsDef {
  std::vector<DailyReward> dailyRewards;
};

}  // namespace gv
