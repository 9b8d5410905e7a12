#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "menus/content/AchievementsDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/menus/achievements.json. Refused, with file, JSON pointer and reason: an entry
// without an id or with the id of another, without targets or with a target of 0 or less (it could
// never show progress), with a counter the game does not keep, or with a reward of no amount.
struct AchievementsLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "menus/achievements.json";

  static ContentResult<AchievementDatabase> Load(const std::filesystem::path& file);
  static ContentResult<AchievementDatabase> Parse(std::string_view text, std::string file);
};

}  // namespace gv
