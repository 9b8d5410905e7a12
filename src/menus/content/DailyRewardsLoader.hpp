#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "menus/content/DailyRewardsDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/menus/daily_rewards.json. Refused, with file, JSON pointer and reason: a calendar
// without days (nothing could ever be claimed, and the day to pay would lie outside the list), a day
// without rewards, an unknown reward type and an amount below 0.
struct DailyRewardsLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "menus/daily_rewards.json";

  static ContentResult<DailyRewardsDef> Load(const std::filesystem::path& file);
  static ContentResult<DailyRewardsDef> Parse(std::string_view text, std::string file);
};

}  // namespace gv
