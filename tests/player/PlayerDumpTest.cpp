/*
 * Checks that the player, camera and pool dumps are null in a world without a level, then that
 * they describe the live scene once the soldier has reached a stop. The level is stored before the
 * scene is built, and the dumps are read only after the arrival.
 */
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "player/PlayerDump.hpp"

namespace gv::test {
namespace {

TEST(PlayerDump, NullWithoutALevelThenTheSoldierTheCameraAndThePools) {
  {
    // The block ends this empty world before the scene below brings its own.
    TestWorld tw;
    EXPECT_TRUE(DumpPlayer().is_null());
    EXPECT_TRUE(DumpCamera().is_null());
    EXPECT_TRUE(DumpPools().is_null());
  }
  ControllerScene scene;
  DataSaver::currentLevel = 3;
  DataSaver::GlobalLevels = 3;
  scene.Build(Level({Stop(2, 2), Stop(2, 2)}));
  ASSERT_TRUE(scene.ArriveAtStop());
  scene.tw.StepSeconds(0.5);  // the blend from the run into the cover pose
  const auto player = DumpPlayer();
  EXPECT_EQ(player["currentCoverState"], "SittingRightCover");  // the default cover kind
  EXPECT_EQ(player["pose"], "SittingRightCover");
  EXPECT_TRUE(player["isInCover"]);
  EXPECT_FALSE(player["isMoving"]);
  EXPECT_EQ(player["currentWeaponName"], scene.player->AllRifles[0]->currentWeaponName);
  EXPECT_EQ(player["currentAmmo"], scene.player->AllRifles[0]->maxAmmo);
  EXPECT_EQ(player["currentHealth"], 100.0);
  EXPECT_EQ(DumpCamera()["name"], "GameplayVirtualCamera");
  EXPECT_EQ(DumpPools()["Blood"]["shown"], 0);
  EXPECT_GT(DumpPools()["bullets"]["queued"].get<int>(), 0);
}

}  // namespace
}  // namespace gv::test
