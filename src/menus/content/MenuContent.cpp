#include "menus/content/MenuContent.hpp"

#include <memory>

#include "level/GameContent.hpp"
#include "menus/content/AchievementsLoader.hpp"
#include "menus/content/MissionsLoader.hpp"
#include "platform/content/Content.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Loaded {
  AchievementDatabase achievements;
  MissionsDef missions;
};

std::unique_ptr<Loaded>& State() {
  static std::unique_ptr<Loaded> state;
  return state;
}

Loaded& Writable() {
  if (!State()) State() = std::make_unique<Loaded>();
  return *State();
}

template <class T>
bool Take(ContentResult<T> result, T& out, std::vector<std::string>& errors) {
  if (!result) {
    for (const auto& e : result.errors) errors.push_back(e.ToString());
    return false;
  }
  out = std::move(*result.value);
  return true;
}

// The missions end where the levels hand back to the menu, and carry the names the result screen's
// mission bar shows; checked only against game content that loaded.
void CheckMissions(const MissionsDef& missions, const std::string& file, std::vector<std::string>& errors) {
  if (!GameContent::loaded()) return;
  for (const auto& e : MissionsLoader::CheckAgainstCampaign(
           missions, GameContent::catalogue().gameplay.levelsToReturnToMenu, file))
    errors.push_back(e.ToString());
  const auto& bar = GameContent::rewards().missions;
  for (size_t m = 0; m < missions.missions.size() && m < bar.size(); ++m)
    if (bar[m] && bar[m]->Name != missions.missions[m].missionName)
      errors.push_back(Cat(file, ": /missions/", m, "/missionName: \"", missions.missions[m].missionName,
                           "\" differs from the result screen's mission ", m, ", \"", bar[m]->Name, "\""));
}

}  // namespace

bool MenuContent::Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  auto loaded = std::make_unique<Loaded>();
  Take(AchievementsLoader::Load(contentDir / AchievementsLoader::kRelativePath), loaded->achievements, errors);
  const auto missionsFile = contentDir / MissionsLoader::kRelativePath;
  if (Take(MissionsLoader::Load(missionsFile), loaded->missions, errors))
    CheckMissions(loaded->missions, missionsFile.string(), errors);
  if (errors.size() != before) return false;
  State() = std::move(loaded);
  return true;
}

bool MenuContent::loaded() { return State() != nullptr; }

std::string MenuContent::Summary() {
  if (!loaded()) return "the menu panels";
  return Cat(State()->missions.missions.size(), " missions, ", State()->achievements.achievements.size(),
             " achievements");
}

const AchievementDatabase& MenuContent::achievements() { return Writable().achievements; }
const MissionsDef& MenuContent::missions() { return Writable().missions; }
void MenuContent::SetAchievements(AchievementDatabase database) { Writable().achievements = std::move(database); }
void MenuContent::SetMissions(MissionsDef missions) { Writable().missions = std::move(missions); }

}  // namespace gv
