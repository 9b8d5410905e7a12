/*
 * Reads the campaign's missions and checks them in two stages. Load and Parse share Fill and
 * Check, which need nothing but the missions themselves. CheckAgainstCampaign is a separate call
 * because it also needs the levels at which the game returns to the menu. It looks only at the
 * first and last level of each mission and relies on Check for the unbroken run between them.
 */
#include "menus/content/MissionsLoader.hpp"

#include "menus/MenuRules.hpp"
#include "platform/content/ContentFile.hpp"

namespace gv {
namespace {

constexpr size_t kMaxTextBytes = 80;
// Equal bounds make this an exact count: six or eight missions are refused alike.
constexpr CountRange kMissions{MissionsLoader::kMissionCount, MissionsLoader::kMissionCount};
constexpr CountRange kLevels{1, MissionsLoader::kMaxLevels};
constexpr IntRange kGlobalLevel{0, 10'000};

void ReadLevel(ObjectReader& r, LevelData& level) {
  r.Text("levelName", level.levelName, kMaxTextBytes, Need::Required);
  r.Text("icon", level.icon, kMaxTextBytes);
  r.Bool("isCompleted", level.isCompleted);
  // This is the level's number in the whole campaign, not its place in the mission; both checks
  // below work on it.
  r.Int("requiredLevelIndex", level.requiredLevelIndex, kGlobalLevel, Need::Required);
}

void ReadMission(ObjectReader& r, MissionData& mission) {
  r.Text("missionName", mission.missionName, kMaxTextBytes, Need::Required);
  r.Objects("levels", mission.levels, kLevels, ReadLevel, Need::Required);
}

void Fill(ObjectReader& root, MissionsDef& def) {
  root.Objects("missions", def.missions, kMissions, ReadMission, Need::Required);
}

std::string MissionPointer(size_t m) { return "/missions/" + std::to_string(m); }

// Each level follows the one before it: the card's entries are the mission's levels in play order.
void Check(const MissionsDef& def, ContentContext& context) {
  for (size_t m = 0; m < def.missions.size(); ++m) {
    const auto& levels = def.missions[m].levels;
    // Starts at 1 because the first level has none before it within its mission. Levels 3, 4, 6
    // are reported at index 2: expected 5, got 6. The step from one mission to the next is not
    // compared here.
    for (size_t i = 1; i < levels.size(); ++i)
      if (levels[i].requiredLevelIndex != levels[i - 1].requiredLevelIndex + 1)
        context.Report(MissionPointer(m) + "/levels/" + std::to_string(i) + "/requiredLevelIndex",
                       "levels follow one another: expected " + std::to_string(levels[i - 1].requiredLevelIndex + 1) +
                           ", got " + std::to_string(levels[i].requiredLevelIndex));
  }
}

}  // namespace

ContentResult<MissionsDef> MissionsLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<MissionsDef>(file, kVersion, Fill, Check);
}

ContentResult<MissionsDef> MissionsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<MissionsDef>(text, std::move(file), kVersion, Fill, Check);
}

ContentErrors MissionsLoader::CheckAgainstCampaign(const MissionsDef& def, const std::vector<int>& returnLevels,
                                                   const std::string& file) {
  ContentContext context(file);
  for (size_t m = 0; m < def.missions.size(); ++m) {
    const auto& levels = def.missions[m].levels;
    // Keeps front() and back() off an empty list, which a definition that did not come through the
    // loader could hold.
    if (levels.empty()) continue;
    const int first = levels.front().requiredLevelIndex;
    // The mission's place in the list must equal the index the campaign's table gives for its
    // first level.
    if (MissionIndexForGlobalLevel(first) != static_cast<int>(m))
      context.Report(MissionPointer(m) + "/levels/0/requiredLevelIndex",
                     "global level " + std::to_string(first) + " belongs to mission " +
                         std::to_string(MissionIndexForGlobalLevel(first)) + " by the campaign's table, not " +
                         std::to_string(m));
    // The last mission is exempt, since returnLevels has no entry for it.
    if (m + 1 < def.missions.size()) {
      // The return level is the one after the mission's last: a first mission with levels 0 to 4
      // ends at 5, so returnLevels[0] must be 5.
      const int end = levels.back().requiredLevelIndex + 1;
      // A list too short for this mission counts as a mismatch, and the message then leaves out
      // the expected level.
      const bool returns = m < returnLevels.size() && returnLevels[m] == end;
      if (!returns)
        context.Report(MissionPointer(m) + "/levels",
                       "the mission ends at global level " + std::to_string(end) +
                           ", where no level hands back to the menu (levelsToReturnToMenu of the gameplay "
                           "catalogue" +
                           (m < returnLevels.size() ? ": expected " + std::to_string(returnLevels[m]) : std::string()) +
                           ")");
    }
  }
  return context.TakeErrors();
}

}  // namespace gv
