/*
 * Reads the achievements catalogue and rejects entries the game could not track. Load and Parse
 * differ only in their source: both pass the same Fill and Check to the content reader. Fill
 * descends through ReadEntry to ReadReward, which judge one object at a time, while Check compares
 * ids across the whole list.
 */
#include "menus/content/AchievementsLoader.hpp"

#include <set>

#include "platform/content/ContentFile.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr size_t kMaxTextBytes = 120;
constexpr CountRange kAchievements{1, 200};
// The lower bound of 0 lets an empty list through the range check, so that ReadEntry can refuse it
// with a message of its own.
constexpr CountRange kTargets{0, 20};
constexpr CountRange kRewards{0, 8};
constexpr IntRange kAmount{1, 1'000'000};
// Reaches below 0 because only the last step must be positive; ReadEntry tests that one.
constexpr IntRange kTarget{-1'000'000'000, 1'000'000'000};

bool KnownCounter(const std::string& key) {
  return key == DataSaver::EnemyKillsString || key == DataSaver::HeadShotsString ||
         key == DataSaver::BuyThreeWeaponsString;
}

void ReadReward(ObjectReader& r, RewardData& reward) {
  r.Text("rewardIcon", reward.rewardIcon, kMaxTextBytes);
  int amount = 0;
  // Copied only after a successful read; otherwise the amount keeps its default of 0.
  if (r.Int("amount", amount, kAmount, Need::Required)) reward.amount = amount;
  r.Text("type", reward.type, kMaxTextBytes, Need::Required);
}

void ReadEntry(ObjectReader& r, AchievementEntry& e) {
  r.Text("id", e.id, kMaxTextBytes, Need::Required);
  r.Text("title", e.title, kMaxTextBytes, Need::Required);
  r.Text("icon", e.icon, kMaxTextBytes);
  // The counter is looked up only when the text was read, so a missing key is not reported as an
  // unknown counter too.
  if (r.Text("progressKey", e.progressKey, kMaxTextBytes, Need::Required) && !KnownCounter(e.progressKey))
    r.Error("progressKey", "\"" + e.progressKey +
                               "\" is not a counter the game keeps (EnemyKillsString, HeadShotsString, "
                               "BuyThreeWeaponsString)");
  std::vector<int> targets;
  if (r.Ints("targetAmounts", targets, kTargets, kTarget, Need::Required)) {
    if (targets.empty()) r.Error("targetAmounts", "an achievement needs a target: the list is empty");
    else if (targets.back() <= 0) r.Error("targetAmounts", "the target (the last step) must be above 0");
    e.targetAmounts.assign(targets.begin(), targets.end());
  }
  r.Objects("rewards", e.rewards, kRewards, ReadReward);
}

void Fill(ObjectReader& root, AchievementDatabase& db) {
  root.Objects("achievements", db.achievements, kAchievements, ReadEntry, Need::Required);
}

void Check(const AchievementDatabase& db, ContentContext& context) {
  std::set<std::string> ids;
  for (size_t i = 0; i < db.achievements.size(); ++i)
    if (!ids.insert(db.achievements[i].id).second)
      context.Report("/achievements/" + std::to_string(i) + "/id",
                     "the id \"" + db.achievements[i].id + "\" is taken by an earlier achievement");
}

}  // namespace

ContentResult<AchievementDatabase> AchievementsLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<AchievementDatabase>(file, kVersion, Fill, Check);
}

ContentResult<AchievementDatabase> AchievementsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<AchievementDatabase>(text, std::move(file), kVersion, Fill, Check);
}

}  // namespace gv
