/*
 * Holds the menu's catalogues in one object that stays null until a load succeeds or a setter
 * creates it. Load fills a fresh object, gathers the errors of all the loaders, and swaps it in
 * only if none were added. The getters return references into that object, or to a static default
 * while there is none. The wheel's test override is kept apart and takes precedence over the
 * loaded wheel.
 */
#include "menus/content/MenuContent.hpp"

#include <memory>
#include <optional>

#include "level/GameContent.hpp"
#include "menus/content/AchievementsLoader.hpp"
#include "menus/content/DailyRewardsLoader.hpp"
#include "menus/content/MissionsLoader.hpp"
#include "menus/content/ShopLoader.hpp"
#include "menus/content/SpinWheelLoader.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Loaded {
  SpinWheelDef spinWheel;
  DailyRewardsDef dailyRewards;
  ShopDef shop;
  AchievementDatabase achievements;
  MissionsDef missions;
};

// Owns the current catalogues. A successful Load replaces the object, which ends the life of
// references handed out earlier by the getters.
std::unique_ptr<Loaded>& State() {
  static std::unique_ptr<Loaded> state;
  return state;
}

// What tests set before (or without) a load.
Loaded& Writable() {
  // Creates the object on first use, after which loaded() is true even though only one catalogue
  // was set.
  if (!State()) State() = std::make_unique<Loaded>();
  return *State();
}

// Lives outside State(), so setting it does not make loaded() true, and a later Load leaves it in
// place.
std::optional<SpinWheelDef>& TestSpinWheel() {
  static std::optional<SpinWheelDef> wheel;
  return wheel;
}

// One catalogue: its value on success, else its errors appended (one line each).
template <class Loader, class T>
bool LoadOne(const std::filesystem::path& contentDir, T& out, std::vector<std::string>& errors) {
  // The loader type supplies both the path below the content folder and the parsing, so a new
  // catalogue needs only a Load and a kRelativePath of the same shape.
  auto result = Loader::Load(contentDir / Loader::kRelativePath);
  if (result) {
    out = std::move(*result.value);
    return true;
  }
  for (const ContentError& e : result.errors) errors.push_back(e.ToString());
  return false;
}

// The missions end where the levels hand back to the menu, and carry the names the result screen's
// mission bar shows; checked only against game content that loaded.
void CheckMissions(const MissionsDef& missions, const std::string& file, std::vector<std::string>& errors) {
  // Without game content there is nothing to compare with, and the missions pass with the checks
  // of their own loader.
  if (!GameContent::loaded()) return;
  for (const auto& e : MissionsLoader::CheckAgainstCampaign(
           missions, GameContent::catalogue().gameplay.levelsToReturnToMenu, file))
    errors.push_back(e.ToString());
  const auto& bar = GameContent::rewards().missions;
  // Compares only as many missions as both lists have, and skips empty places in the bar.
  for (size_t m = 0; m < missions.missions.size() && m < bar.size(); ++m)
    if (bar[m] && bar[m]->Name != missions.missions[m].missionName)
      errors.push_back(Cat(file, ": /missions/", m, "/missionName: \"", missions.missions[m].missionName,
                           "\" differs from the result screen's mission ", m, ", \"", bar[m]->Name, "\""));
}

}  // namespace

bool MenuContent::Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so success is judged by whether it grew, not by
  // whether it is empty.
  const size_t before = errors.size();
  auto loaded = std::make_unique<Loaded>();
  // The results are not tested here, so one bad file does not hide the errors of the next.
  LoadOne<SpinWheelLoader>(contentDir, loaded->spinWheel, errors);
  LoadOne<DailyRewardsLoader>(contentDir, loaded->dailyRewards, errors);
  ShopLoader::LoadInto(contentDir, loaded->shop, errors);
  LoadOne<AchievementsLoader>(contentDir, loaded->achievements, errors);
  // The comparison with the campaign needs missions that were read, so it is skipped when their
  // file failed.
  if (LoadOne<MissionsLoader>(contentDir, loaded->missions, errors))
    CheckMissions(loaded->missions, (contentDir / MissionsLoader::kRelativePath).string(), errors);
  if (errors.size() != before) return false;
  // Reached only without new errors; after a failed load the earlier catalogues, if any, stay in
  // use.
  State() = std::move(loaded);
  return true;
}

bool MenuContent::loaded() { return State() != nullptr; }

std::string MenuContent::Summary() {
  if (!loaded()) return "the menu panels";
  const Loaded& s = *State();
  // The wheel is counted through spinWheel(), so a test override shows up here, while the other
  // counts come straight from the state.
  return Cat("the menu panels (", s.shop.offers.size(), " shop offers, a wheel of ", spinWheel().rewards.size(),
             " rewards, ", s.dailyRewards.dailyRewards.size(), " calendar days, ", s.missions.missions.size(),
             " missions, ", s.achievements.achievements.size(), " achievements)");
}

const SpinWheelDef& MenuContent::spinWheel() {
  static const SpinWheelDef empty;
  // The override wins even when nothing is loaded.
  if (TestSpinWheel()) return *TestSpinWheel();
  return State() ? State()->spinWheel : empty;
}

void MenuContent::SetSpinWheelForTesting(const SpinWheelDef* wheel) {
  // Stores a copy, so the caller's wheel need not outlive this call.
  if (wheel) TestSpinWheel() = *wheel;
  else TestSpinWheel().reset();
}

const DailyRewardsDef& MenuContent::dailyRewards() {
  static const DailyRewardsDef none;
  return State() ? State()->dailyRewards : none;
}

void MenuContent::SetDailyRewardsForTesting(DailyRewardsDef def) { Writable().dailyRewards = std::move(def); }

const ShopDef& MenuContent::shop() {
  static const ShopDef none;
  return State() ? State()->shop : none;
}

void MenuContent::SetShopForTesting(ShopDef shop) { Writable().shop = std::move(shop); }

const AchievementDatabase& MenuContent::achievements() {
  static const AchievementDatabase none;
  return State() ? State()->achievements : none;
}

const MissionsDef& MenuContent::missions() {
  static const MissionsDef none;
  return State() ? State()->missions : none;
}

void MenuContent::SetAchievements(AchievementDatabase database) { Writable().achievements = std::move(database); }
void MenuContent::SetMissions(MissionsDef missions) { Writable().missions = std::move(missions); }

}  // namespace gv
