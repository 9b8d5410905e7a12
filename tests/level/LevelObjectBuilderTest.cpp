/*
 * Turns level definitions into game objects and reads them back, first through the built
 * components and then through the JSON dump of a running level. The builder test changes a small
 * definition by hand, so that a jump waypoint, a launcher, a placed target and a wall each have a
 * known source. The dump test looks at the same kind of level after a defeat, when the stop's
 * queue has already moved on.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.hpp"

#include "level/ControllerScene.hpp"
#include "level/GeometryBox.hpp"
#include "level/LevelDump.hpp"
#include "player/PathCreator.hpp"

namespace gv::test {
namespace {

TEST(LevelObjectBuilder, BuildsTheInactiveLevelWithRouteStopsTargetsAndGeometry) {
  TestWorld tw;
  // The first stop asks for 3 defeats, has 4 generated enemies and lets 1 be active at a time.
  LevelDef def = Level({Stop(3, 4, 1), CoverPointDef()});
  def.LevelReward = 220;
  def.coverPoints[1].currentcover = Cover::LeftStanding;
  def.coverPoints[1].YAngle = 30;
  def.coverPoints[1].hasRPG = true;
  def.coverPoints[1].PlacedRPGPosition = Vector3(1, 0.1f, 38.5f);
  def.coverPoints[1].Enemies = {{"Dummy target 2-1", Vector3(1, 0, 58), Vector3(0, 180, 0)}};
  // Inserted at index 2, so it becomes the third of four waypoints and pushes the second stop to
  // index 3. Names count from one, hence "Waypoint 3" below.
  def.waypoints.insert(def.waypoints.begin() + 2, {Vector3(1, 0, 19), false, false, true});
  def.AirstrikePoints = {{Vector3(0, 35, -45), Vector3::zero}};
  def.coverWalls = {
      {"Cover wall 1", Vector3(0, 0.55f, 0.9f), Vector3(2.6f, 1.1f, 0.5f), Vector3::zero, "Metal"}};

  LevelsHandler* level = BuildLevelObject(def, "Level 07");
  GameObject* root = level->gameObject();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(level->LevelReward, 220);

  const auto& waypoints = level->pathCreator->waypoints;
  ASSERT_EQ(waypoints.size(), 4u);
  EXPECT_EQ(waypoints[2].transform->name(), "Waypoint 3");
  EXPECT_TRUE(waypoints[2].isJumpOverPoint);
  EXPECT_TRUE(waypoints[3].isStopPoint);
  EXPECT_EQ(waypoints[3].transform->position(), Vector3(0, 0, 38));

  ASSERT_EQ(level->coverPoints.size(), 2u);
  const CoverPoint* first = level->coverPoints[0];
  const CoverPoint* second = level->coverPoints[1];
  EXPECT_EQ(first->name(), "CoverPoint 1");
  EXPECT_TRUE(first->isFirstCheckpoint);
  EXPECT_EQ(first->MaxEnemiesToDefeat, 3);
  EXPECT_EQ(first->maxActiveEnemies, 1);
  // Building a stop stores the records of its generated enemies without creating them, so Enemies
  // stays empty. Enemies placed in the definition, as at the second stop, do exist but are
  // inactive.
  EXPECT_EQ(first->enemyDetailsToBeAdded.size(), 4u);
  EXPECT_TRUE(first->Enemies.empty());
  EXPECT_EQ(second->currentcover, Cover::LeftStanding);
  EXPECT_FLOAT_EQ(second->YAngle, 30);
  ASSERT_TRUE(second->PlacedRPGReference);
  EXPECT_EQ(second->PlacedRPGReference->transform()->position(), Vector3(1, 0.1f, 38.5f));
  EXPECT_FALSE(first->PlacedRPGReference) << "no launcher where the stop offers none";
  ASSERT_EQ(second->Enemies.size(), 1u);
  EXPECT_EQ(second->Enemies[0]->name(), "Dummy target 2-1");
  EXPECT_FALSE(second->Enemies[0]->gameObject()->activeSelf());

  ASSERT_EQ(level->AirstrikePoints.size(), 1u);
  EXPECT_EQ(level->AirstrikePoints[0]->position(), Vector3(0, 35, -45));
  GameObject* wall = root->transform()->Find("Geometry/Cover wall 1")->gameObject();
  EXPECT_EQ(wall->tag, "Metal");
  // The visible box and the collider must have the same size, or shots would stop beside the wall
  // that is drawn.
  EXPECT_EQ(wall->GetComponent<GeometryBox>()->box.size, Vector3(2.6f, 1.1f, 0.5f));
  EXPECT_EQ(wall->GetComponent<BoxCollider>()->size, Vector3(2.6f, 1.1f, 0.5f)) << "shots hit the wall";
}

TEST(LevelDump, ControllerAndLevelStateUnderTheirNames) {
  {
    // The block ends this empty world before the ControllerScene below builds its own.
    TestWorld tw;
    // The comparison is on text, so the order of the keys counts as well.
    EXPECT_EQ(DumpLevelPlay().dump(), R"({"GameplayHandler":null,"LevelsHandler":null})");
  }
  ControllerScene scene;
  DataSaver::currentLevel = 4;
  DataSaver::GlobalLevels = 9;
  scene.Build(Level({Stop(2, 3), Stop(2, 2)}));
  // Two of the three enemies were active. The defeat frees a place and the third moves in, so the
  // dump shows 2 active and 0 remaining, while MaxEnemiesToDefeat keeps its 2.
  ControllerScene::Defeat(scene.stop(0), 1);
  const nlohmann::ordered_json dump = DumpLevelPlay();
  const auto& gh = dump["GameplayHandler"];
  EXPECT_EQ(gh["currentLevelIndex"], 4);
  EXPECT_EQ(gh["GlobalcurrentLevelIndex"], 9);
  EXPECT_EQ(gh["shownLevelIndex"], 4);
  EXPECT_EQ(gh["paused"], false);
  EXPECT_EQ(gh["counters"]["totalInterstitialAdsWatched"], 0);
  const auto& level = dump["LevelsHandler"];
  EXPECT_EQ(level["name"], "Level 4");
  EXPECT_EQ(level["currentCoverPointIndex"], 0);
  EXPECT_EQ(level["TotalDefeatedEnemies"], 1);
  EXPECT_EQ(level["currentStopCleared"], false);
  const auto& stop = level["currentCoverPoint"];
  EXPECT_EQ(stop["MaxEnemiesToDefeat"], 2);
  EXPECT_EQ(stop["Enemies"], 2);
  EXPECT_EQ(stop["remainingEnemies"], 0);
  EXPECT_EQ(stop["activeEnemyCount"], 2);
}

}  // namespace
}  // namespace gv::test
