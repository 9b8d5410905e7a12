/*
 * Checks the level reward table at three depths: parsing a single document, fitting it to the
 * reward slots and weapon catalogues, and validating a whole content directory. The shipped table
 * must pass, and each broken variant is made by editing a fresh copy of it. Tests of the whole
 * directory copy the shipped content to a temporary place, overwrite the table there and compare
 * the exact error text. The edits use fixed positions in the shipped table, so reordering its
 * entries or items means adjusting them here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/ValidateContent.hpp"
#include "level/GameContent.hpp"
#include "rewards/RewardScreen.hpp"
#include "rewards/content/LevelRewardsLoader.hpp"

namespace gv::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Reads the file anew on each call, so a test may edit the result without touching what another
// row or test sees.
json ShippedTable() {
  json doc;
  std::ifstream(RewardScreen::Shipped(LevelRewardsLoader::kRelativePath)) >> doc;
  return doc;
}

TEST(LevelRewardsContent, EveryLevelHasItsEntryAndItFitsTheShippedSlotsAndCatalogues) {
  const RewardScreen screen;
  const auto loaded = LevelRewardsLoader::Load(RewardScreen::Shipped(LevelRewardsLoader::kRelativePath));
  ASSERT_TRUE(loaded.ok()) << loaded.errors[0].ToString();
  // A set drops repeats, so its size reaches the level count only if that many different levels
  // have an entry.
  std::set<int> levels;
  for (const LevelRewardData& entry : loaded.value->levelRewards) levels.insert(entry.level);
  EXPECT_EQ(levels.size(), static_cast<size_t>(LevelRewardsLoader::kLevelCount));
  EXPECT_EQ(GameContent::RewardSlotNames(screen.layout).size(), 6u);
  EXPECT_TRUE(LevelRewardsLoader::CheckAgainst(*loaded.value, 6, 9, 6, "table").empty());
}

TEST(LevelRewardsContent, BrokenEntriesAreRefusedWithTheirPlace) {
  struct Row {
    const char* what;
    std::function<void(json&)> change;
    const char* pointer;
    const char* says;
  };
  // Each row breaks one thing. An empty last column is found in any message, so those rows check
  // only the place of the error.
  const Row rows[] = {
      {"a level past 35", [](json& d) { d["levelRewards"][3]["level"] = 36; }, "/levelRewards/3/level", ""},
      {"a level twice", [](json& d) { d["levelRewards"][3]["level"] = 2; }, "/levelRewards/3/level", "listed twice"},
      {"cash of nothing", [](json& d) { d["levelRewards"][1]["rewards"][0]["amount"] = 0; },
       "/levelRewards/1/rewards/0/amount", "positive amount"},
      {"a launcher", [](json& d) { d["levelRewards"][6]["rewards"].back()["weaponType"] = "RPG"; },
       "/levelRewards/6/rewards/3/weaponType", "pays nothing"},
      {"an unknown type", [](json& d) { d["levelRewards"][2]["rewards"][0]["type"] = "Armour"; },
       "/levelRewards/2/rewards/0/type", "Armour"},
      {"an item without its icon", [](json& d) { d["levelRewards"][2]["rewards"][0].erase("icon"); },
       "/levelRewards/2/rewards/0/icon", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    json doc = ShippedTable();
    r.change(doc);
    const auto loaded = LevelRewardsLoader::Parse(doc.dump(), "level_rewards.json");
    ASSERT_FALSE(loaded.ok());
    // Exactly one error is wanted: a broken field must not set off further complaints about the
    // same entry.
    ASSERT_EQ(loaded.errors.size(), 1u) << loaded.errors[0].ToString();
    EXPECT_EQ(loaded.errors[0].pointer, r.pointer);
    EXPECT_NE(loaded.errors[0].message.find(r.says), std::string::npos) << loaded.errors[0].message;
  }
}

TEST(LevelRewardsContent, MoreItemsThanSlotsAndAWeaponOutsideItsCatalogueAreRefusedAtLoad) {
  // The process id keeps test processes that run side by side out of each other's directory. The
  // removal below clears what an interrupted run with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("gunvale_level_rewards_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(ContentCatalogue::DefaultDirectory(), dir, fs::copy_options::recursive);
  json doc = ShippedTable();
  json& items = doc["levelRewards"][5]["rewards"];
  while (items.size() < 7) items.push_back({{"type", "Cash"}, {"icon", "RewardIconCash"}, {"amount", 5}});
  doc["levelRewards"][6]["rewards"].back()["WeaponIndex"] = 9;  // the ninth rifle is index 8
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before ValidateContent reads it.
  std::ofstream(dir / LevelRewardsLoader::kRelativePath) << doc.dump(1);

  std::ostringstream out, err;
  EXPECT_EQ(ValidateContent(dir, out, err), 1);
  const std::string file = (dir / LevelRewardsLoader::kRelativePath).string();
  // Both faults must come out of one run, in table order: the check does not stop at the first.
  EXPECT_EQ(err.str(), file + ": /levelRewards/5/rewards: level 5 gives 7 items, but the reward screen has only 6 slots\n" +
                           file + ": /levelRewards/6/rewards/3/WeaponIndex: no rifle 9 in the catalogue (9 rifles)\n");
  fs::remove_all(dir);
}

// A weapon left to progression that no level gives could never be owned: refused, naming the
// weapon's entry. The shipped levels give every one of them, and global level 6 the lesson's rifle.
TEST(LevelRewardsContent, EveryProgressionWeaponIsGivenByALevel) {
  const auto loaded = LevelRewardsLoader::Load(RewardScreen::Shipped(LevelRewardsLoader::kRelativePath));
  ASSERT_TRUE(loaded.ok());
  const WeaponCatalogue& weapons = GameContent::player().weapons;
  EXPECT_TRUE(LevelRewardsLoader::CheckProgressionGrants(*loaded.value, weapons, "rifles", "shotguns", "table").empty());
  // Each weapon found at level 6 overwrites the flag, so if that level ever gave several, the last
  // one would decide.
  bool lessonRifle = false;
  for (const LevelRewardData& entry : loaded.value->levelRewards)
    for (const SingleReward& item : entry.rewards)
      if (entry.level == 6 && item.type == RewardType::Weapon)
        lessonRifle = item.weaponType == WeaponType::Rifle && item.WeaponIndex == 2;
  EXPECT_TRUE(lessonRifle) << "the arsenal lesson equips rifle 2, which level 6 must give";

  const fs::path dir = fs::temp_directory_path() / ("gunvale_progression_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(ContentCatalogue::DefaultDirectory(), dir, fs::copy_options::recursive);
  json doc = ShippedTable();
  // Rifle 3 is in the catalogue, so the table still loads and fits. What fails is that no level
  // gives rifle 4 any more.
  doc["levelRewards"][10]["rewards"].back()["WeaponIndex"] = 3;  // level 10 gave rifle 4
  std::ofstream(dir / LevelRewardsLoader::kRelativePath) << doc.dump(1);
  std::ostringstream out, err;
  EXPECT_EQ(ValidateContent(dir, out, err), 1);
  // The error is placed at the weapon's entry in rifles.json, not in the reward table, which is
  // named only within the message.
  EXPECT_EQ(err.str(), (dir / "weapons" / "rifles.json").string() +
                           ": /weapons/4: \"Viper SMG\" is unlocked by progression, but no level of " +
                           (dir / LevelRewardsLoader::kRelativePath).string() + " gives rifle 4\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace gv::test
