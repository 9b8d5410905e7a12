#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "menus/content/DailyRewardsDef.hpp"
#include "menus/content/ShopDef.hpp"
#include "menus/content/AchievementsDef.hpp"
#include "menus/content/MissionsDef.hpp"

namespace gv {

struct SpinWheelDef;

// The content the menu's panels read (the characters, the shop's offers, the reward calendar, the
// wheel, the missions and the achievements), loaded and checked once when the game starts, after
// the game content, so a bad file stops the start with its message and never a panel in play.
// Each panel's catalogue has its own definition and loader under menus/content/.
class MenuContent {
 public:
  // Loads everything from `contentDir`; on failure fills `errors` (one line each) and keeps nothing.
  static bool Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors);
  static bool loaded();
  // The shop's offers and ladders; the defaults of ShopDef (no offers) until loaded.
  static const ShopDef& shop();
  // Tests put offers and ladders of their own in place.
  static void SetShopForTesting(ShopDef shop);
  // What `--validate-content` names after the game content ("3 characters, ...").
  static std::string Summary();

  // The spin wheel; an empty wheel (no rewards) while nothing is loaded.
  static const SpinWheelDef& spinWheel();
  // Tests replace the wheel (nullptr: back to the loaded one).
  static void SetSpinWheelForTesting(const SpinWheelDef* wheel);
  // The reward calendar; no days until loaded.
  static const DailyRewardsDef& dailyRewards();
  static void SetDailyRewardsForTesting(DailyRewardsDef def);
  static const AchievementDatabase& achievements();
  static const MissionsDef& missions();

  // For tests that build the menu from catalogues they made themselves.
  static void SetAchievements(AchievementDatabase database);
  static void SetMissions(MissionsDef missions);
};

}  // namespace gv
