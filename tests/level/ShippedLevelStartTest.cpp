#include <gtest/gtest.h>

#include "level/GameplayHandler.hpp"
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

}  // namespace
}  // namespace gv::test
