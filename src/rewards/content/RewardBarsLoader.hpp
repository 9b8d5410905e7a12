#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "rewards/content/RewardBarsDef.hpp"

namespace gv {

struct UiNode;

// Loads content/rewards/reward_bars.json. Refused, with file, JSON pointer and reason: a mission
// list of other than seven entries, a mission without a name, an unknown multiplier implementation,
// and a multiplier bar of fewer than two or more than five fields (there are five multipliers,
// 2, 3, 5, 3, 2: a sixth field would pay nothing) or with a field named twice.
struct RewardBarsLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "rewards/reward_bars.json";
  static constexpr size_t kMissionCount = 7;
  static constexpr size_t kMinFields = 2;

  static ContentResult<RewardBarsDef> Load(const std::filesystem::path& file);
  static ContentResult<RewardBarsDef> Parse(std::string_view text, std::string file);

  // The fields must be objects under MultiplierBarObj of the controller's layout (`layoutName`
  // names that file in the messages); errors are reported against `file`.
  static ContentErrors CheckAgainstLayout(const RewardBarsDef& def, const UiNode& controllerLayout,
                                          const std::string& file, const std::string& layoutName);
};

}  // namespace gv
