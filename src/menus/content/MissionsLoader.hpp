#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "menus/content/MissionsDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/menus/missions.json: seven missions of at most seven levels each. Refused, with
// file, JSON pointer and reason: a list of other than seven missions, a mission without levels or
// with levels out of play order, and (CheckAgainstCampaign) a mission whose first level is not in
// that mission by the campaign's table, or that does not end where the levels hand back to the menu.
struct MissionsLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "menus/missions.json";
  static constexpr size_t kMissionCount = 7;
  static constexpr size_t kMaxLevels = 7;  // a card has seven level entries and seven arrows

  static ContentResult<MissionsDef> Load(const std::filesystem::path& file);
  static ContentResult<MissionsDef> Parse(std::string_view text, std::string file);
  // `returnLevels`: the global levels at which a level hands back to the menu (the gameplay
  // catalogue's levelsToReturnToMenu, ascending), one per mission but the last.
  static ContentErrors CheckAgainstCampaign(const MissionsDef& def, const std::vector<int>& returnLevels,
                                            const std::string& file);
};

}  // namespace gv
