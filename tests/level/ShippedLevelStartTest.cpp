#include <gtest/gtest.h>

#include <cmath>

#include "level/AddDestructionForce.hpp"
#include "level/GameplayHandler.hpp"
#include "level/PathFollowerNPCs.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// The shipped game started straight into a level's environment, as the menu's play button does.
GameplayHandler* StartLevel(GameWorld& game, int level) {
  DataSaver::currentLevel = level;
  DataSaver::GlobalLevels = level;
  DataSaver::PPAccepted = 1;
  SceneManager::LoadScene("DesertEnvironment");
  if (!game.StepUntilScene("Gunvale Controller", 5)) return nullptr;
  game.Step(5);
  return GameplayHandler::instance;
}

// On the airstrike's show level, before its lesson, the button keeps its lock with the label as
// the HUD authors it: an empty label left the lock unexplained.
TEST(ShippedLevelStart, TheAirstrikeLockOnItsShowLevelSaysWhenItOpens) {
  GameWorld game;
  DataSaver::AirstrikeFiredOnce = 0;
  GameplayHandler* gh = StartLevel(game, 4);
  ASSERT_NE(gh, nullptr);
  ASSERT_TRUE(gh->AirStrikeUnlockAtLevelTxt);
  EXPECT_TRUE(gh->AirStrikeUnlockAtLevelTxt->gameObject()->activeSelf());
  EXPECT_TRUE(gh->AirStrikeLockIcon && gh->AirStrikeLockIcon->activeSelf());
  EXPECT_EQ(gh->AirStrikeUnlockAtLevelTxt->text, "Next stop");
}

// An opening cut scene cuts between its cameras: the brain's blend time is 0 while it plays.
TEST(ShippedLevelStart, TheOpeningCutSceneCutsBetweenCameras) {
  GameWorld game;
  GameplayHandler* gh = StartLevel(game, 1);
  ASSERT_NE(gh, nullptr);
  ASSERT_TRUE(gh->brainCamera);
  const auto* brain = gh->brainCamera->GetComponent<CameraBrain>();
  ASSERT_NE(brain, nullptr);
  EXPECT_TRUE(gh->StartingCutScenePanel && gh->StartingCutScenePanel->activeSelf());
  EXPECT_EQ(brain->defaultBlendTime, 0);
}

// Every shipped environment has its world effects in place: background vehicles that drive their
// routes beyond the corridor, and oil barrels whose pieces are pushed as they appear.
TEST(ShippedLevelStart, EveryEnvironmentPlacesItsTrafficAndItsDebrisPushes) {
  const std::vector<std::pair<int, const char*>> bands = {
      {4, "DesertEnvironment"}, {15, "ValkyrieEnvironment"}, {25, "FreightEnvironment"}, {33, "FavelaEnvironment"}};
  for (const auto& [level, scene] : bands) {
    SCOPED_TRACE(scene);
    GameWorld game;
    DataSaver::currentLevel = level;
    DataSaver::GlobalLevels = level;
    SceneManager::LoadScene(scene);
    ASSERT_TRUE(game.StepUntilScene("Gunvale Controller", 5));
    const auto drivers = World::current().FindObjectsOfType<PathFollowerNPCs>();
    ASSERT_FALSE(drivers.empty());
    std::vector<Vector3> from;
    for (const PathFollowerNPCs* d : drivers) {
      EXPECT_GT(std::abs(d->transform()->position().x), 25) << d->name() << " drives beyond the yard walls";
      from.push_back(d->transform()->position());
    }
    game.StepSeconds(2);
    for (size_t i = 0; i < drivers.size(); ++i)
      EXPECT_GT(Vector3::Distance(drivers[i]->transform()->position(), from[i]), 5) << drivers[i]->name();
    EXPECT_FALSE(World::current().FindObjectsOfType<AddDestructionForce>(true).empty());
  }
}

}  // namespace
}  // namespace gv::test
