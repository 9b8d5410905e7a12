#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentResult.hpp"
#include "player/content/WeaponCatalogue.hpp"
#include "rewards/LevelRewardData.hpp"

namespace gv {

// content/rewards/level_rewards.json: the loot-box items of each level index.
struct LevelRewardsDef {
  std::vector<LevelRewardData> levelRewards;
};

// Loads content/rewards/level_rewards.json. Refused, with file, JSON pointer and reason: a level
// outside 0..35 or listed twice, an unknown reward type, a Cash, Gold, Grenade or Medkit item
// without a positive amount, a launcher as a weapon item (it pays nothing).
struct LevelRewardsLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "rewards/level_rewards.json";
  static constexpr int kLevelCount = 36;

  static ContentResult<LevelRewardsDef> Load(const std::filesystem::path& file);
  static ContentResult<LevelRewardsDef> Parse(std::string_view text, std::string file);

  // Rules against the rest of the content: an entry with more items than the reward screen has
  // slots (the reveal would have nowhere to put the rest), and a weapon index outside the rifle
  // or shotgun catalogue. Errors are reported against `file`.
  static ContentErrors CheckAgainst(const LevelRewardsDef& def, size_t slotCount, size_t rifleCount,
                                    size_t shotgunCount, const std::string& file);

  // The weapons the arsenal does not sell but leaves to progression: each must be given by some
  // level, or the player could never own it. Errors are reported against the weapon's entry in
  // `riflesFile` or `shotgunsFile`.
  static ContentErrors CheckProgressionGrants(const LevelRewardsDef& def, const WeaponCatalogue& weapons,
                                              const std::string& riflesFile, const std::string& shotgunsFile,
                                              const std::string& file);
};

}  // namespace gv
