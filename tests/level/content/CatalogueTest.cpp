/*
 * Loads the whole content directory through ContentCatalogue and checks both what is accepted and
 * how faults are reported. The shipped files are read in place for counts and for layout rules
 * between stops, walls and enemies. The failure cases change a temporary copy and load that, so
 * the shipped files stay untouched. ValidateContent is run on both kinds of directory, and its
 * return value and its two output streams are compared with what the catalogue reports.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "menus/content/MenuContent.hpp"
#include "app/ValidateContent.hpp"
#include "level/content/ContentCatalogue.hpp"

namespace gv {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Ends each error with a newline, the form ValidateContent writes to its error stream, so the two
// texts can be compared whole.
std::string All(const ContentErrors& errors) {
  std::string all;
  for (const auto& e : errors) {
    all += e.ToString() + "\n";
  }
  return all;
}

TEST(ShippedContent, LoadsWithNoError) {
  // Compares the directories themselves and not their spelling, so a relative path or a symbolic
  // link to the same place also passes.
  EXPECT_TRUE(fs::equivalent(ContentCatalogue::DefaultDirectory(), fs::path(GUNVALE_SOURCE_DIR) / "content"));
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok()) << All(catalogue.errors);
  EXPECT_EQ(catalogue.value->levels.size(), static_cast<size_t>(ContentCatalogue::kLevelCount));
  EXPECT_EQ(catalogue.value->environments.size(), 4u);
  EXPECT_EQ(catalogue.value->environments[0].name, "DesertEnvironment");
}

// Distance on the ground plane; height is ignored.
float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// What the generator promises about the levels, checked on what it wrote: a fault here is a
// level that plays wrong although every file is well formed.
TEST(ShippedContent, LevelsKeepTheirLayoutAndGrowHarder) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok()) << All(catalogue.errors);
  const auto& levels = catalogue.value->levels;

  const LevelDef& tutorial = levels[0];
  int lessons = 0;
  // In the tutorial every enemy of a stop has to be defeated, and exactly one stop teaches the
  // grenade.
  for (const CoverPointDef& stop : tutorial.coverPoints) {
    lessons += stop.isGrenadeActivationCover ? 1 : 0;
    EXPECT_EQ(static_cast<size_t>(stop.MaxEnemiesToDefeat), stop.Enemies.size());
  }
  EXPECT_EQ(lessons, 1);

  // Defeats grow from level to level among the levels of soldiers only, and among those with a
  // vehicle stop (held by one gun in place of a stop of soldiers) on their own.
  int lastDefeats[2] = {0, 0};
  size_t lastStops = 0;
  // Starts at 1 because level 0 is the tutorial, and because the reward is compared with that of
  // the level before.
  for (size_t index = 1; index < levels.size(); ++index) {
    const LevelDef& level = levels[index];
    SCOPED_TRACE(testing::Message() << "level " << index);
    EXPECT_FALSE(level.isTutorialLevel);
    EXPECT_GT(level.LevelReward, levels[index - 1].LevelReward);
    // A final cut-scene stop ends some levels after their fights; it has no wall of its own.
    const bool finalCutScene = level.coverPoints.back().currentcover == Cover::hasLastCutscene;
    // The cut-scene stop is the last one, so leaving it off the count also keeps the loop below on
    // stops that have a wall at the same index.
    const size_t fighting = level.coverPoints.size() - (finalCutScene ? 1 : 0);
    EXPECT_GE(fighting, lastStops);
    EXPECT_GE(fighting, 2u);
    EXPECT_LE(fighting, 6u);
    EXPECT_EQ(level.coverWalls.size(), fighting);
    lastStops = fighting;
    int defeats = 0;
    for (size_t i = 0; i < fighting; ++i) {
      const CoverPointDef& stop = level.coverPoints[i];
      defeats += stop.MaxEnemiesToDefeat;
      EXPECT_EQ(stop.maxActiveEnemies, 2);
      // The stop's wall stands just in front of it, toward every one of its enemies.
      const BoxDef& wall = level.coverWalls.at(i);
      EXPECT_LT(FlatDistance(wall.position, stop.position), 1.5f);
      for (const EnemyDetailsToBeAdded& enemy : stop.enemyDetailsToBeAdded) {
        const Vector3& at = enemy.EnemyPositionMain.position;
        const float d = FlatDistance(at, stop.position);
        EXPECT_GE(d, 12.0f);
        EXPECT_LE(d, 30.0f);
        // Dot product of the flat directions from the stop to its wall and to the enemy; it is
        // positive when they are less than 90 degrees apart. With the wall at (0, 1) from the
        // stop, an enemy at (5, 20) gives 20 and passes, and one at (5, -20) gives -20 and fails.
        const float towardWall = (wall.position.x - stop.position.x) * (at.x - stop.position.x) +
                                 (wall.position.z - stop.position.z) * (at.z - stop.position.z);
        EXPECT_GT(towardWall, 0.0f);
        // An empty marker list would pass the loop below without checking anything.
        ASSERT_FALSE(enemy.coverPoints.empty());
        ASSERT_FALSE(enemy.patrolPoints.empty());
        for (const Vector3& marker : enemy.coverPoints) {
          EXPECT_LT(FlatDistance(marker, at), 6.0f);
        }
      }
    }
    bool vehicles = false;
    for (const CoverPointDef& stop : level.coverPoints) vehicles = vehicles || stop.hasAIVehicle;
    // The bool picks the running count: 0 for levels of soldiers only, 1 for those with a vehicle
    // stop. Equal counts are allowed, a drop is not.
    EXPECT_GE(defeats, lastDefeats[vehicles]);
    lastDefeats[vehicles] = defeats;
  }
}

// A copy of the shipped content to break, removed afterwards.
class BrokenCatalogue : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's copy. A
    // leftover directory is removed first, because the copy fails on files that already exist.
    dir_ = fs::temp_directory_path() / ("gunvale_catalogue_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::copy(ContentCatalogue::DefaultDirectory(), dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Rewrites one JSON file of the copy, named relative to its root. Both streams are temporaries
  // that close at the end of their statement, so the file is closed before it is reopened for
  // writing and fully written before a later load.
  void Edit(const fs::path& file, const std::function<void(json&)>& change) {
    json doc;
    std::ifstream(dir_ / file) >> doc;
    change(doc);
    std::ofstream(dir_ / file) << doc.dump(2);
  }

  fs::path dir_;
};

TEST_F(BrokenCatalogue, ReportsEveryBrokenFileAtOnce) {
  Edit("levels/level_07.json", [](json& l) { l["coverPoints"][1]["MaxEnemiesToDefeat"] = "two"; });
  fs::remove(dir_ / "environments/FavelaEnvironment.json");
  // Level 1's file is valid in itself; it is wrong only in level 0's place, which must hold the
  // tutorial.
  fs::copy_file(dir_ / "levels/level_01.json", dir_ / "levels/level_00.json",
                fs::copy_options::overwrite_existing);

  const auto catalogue = ContentCatalogue::Load(dir_);
  ASSERT_FALSE(catalogue.ok());
  // The exact text also fixes the order: environments come before levels and levels go by index,
  // although level 7 was broken first.
  EXPECT_EQ(All(catalogue.errors),
            (dir_ / "environments/FavelaEnvironment.json").string() +
                ": /: cannot read the file: it does not exist\n" + (dir_ / "levels/level_00.json").string() +
                ": /isTutorialLevel: expected true: level 0 is the tutorial\n" +
                (dir_ / "levels/level_07.json").string() +
                ": /coverPoints/1/MaxEnemiesToDefeat: expected an integer from 1 to 100, got \"two\"\n");

  std::ostringstream out, err;
  EXPECT_EQ(ValidateContent(dir_, out, err), 1);
  EXPECT_EQ(err.str(), All(catalogue.errors));
  EXPECT_EQ(out.str(), "content refused: " + dir_.string() + ": 3 errors in 3 files\n");
}

// One missing scene name must not end the load early: the fault in the environment file has to be
// reported in the same run.
TEST_F(BrokenCatalogue, StillChecksEnvironmentsWhenTheSceneListIsBroken) {
  Edit("gameplay.json", [](json& g) { g["SceneNames"].erase(3); });
  Edit("environments/DesertEnvironment.json", [](json& e) { e["crates"][0]["surface"] = "Wood"; });
  const auto catalogue = ContentCatalogue::Load(dir_);
  ASSERT_EQ(catalogue.errors.size(), 2u) << All(catalogue.errors);
  EXPECT_EQ(catalogue.errors[0].pointer, "/SceneNames");
  EXPECT_EQ(catalogue.errors[1].pointer, "/crates/0/surface");
}

TEST(ValidateContentCommand, PassesTheShippedContent) {
  std::ostringstream out, err;
  EXPECT_EQ(ValidateContent(ContentCatalogue::DefaultDirectory(), out, err), 0);
  EXPECT_EQ(err.str(), "");
  // What follows the menu panels (the shipped navigation meshes ...) is checked by its own tests.
  const std::string opening = "content OK: " + ContentCatalogue::DefaultDirectory().string() +
                              ": gameplay.json, 4 environments, 36 levels, the UI layouts, 2 animation controllers, the "
                              "soldier's gear, 9 rifles, 6 shotguns, the launcher, the enemy template, the reward bars, "
                              "the level rewards, the final cut scenes, " +
                              MenuContent::Summary();
  // Only the opening is compared, so checks listed after the menu panels can change without
  // breaking this test.
  EXPECT_EQ(out.str().substr(0, opening.size()), opening);
  EXPECT_EQ(out.str().back(), '\n');
}

}  // namespace
}  // namespace gv
