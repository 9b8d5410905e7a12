#include <gtest/gtest.h>

#include "level/TutorialScene.hpp"

namespace gv::test {
namespace {

// Fells every target still listed at `stop`.
void FellAll(TutorialScene& at, int stop) {
  while (DummyTarget* dummy = at.target(stop, 0)) dummy->DealDamage(1000);
}

// The range from its reduced HUD to its victory: the voice lines at the first stop's clearing, at
// the grenade lesson and at the launcher, the lesson's panel and controls, and one victory after
// the last stop.
TEST(Tutorial, TheGuidanceStepsFollowTheRangeToItsVictory) {
  LevelDef range = TutorialRange({2, 3, 2});
  range.coverPoints[2].hasRPG = true;
  range.coverPoints[2].PlacedRPGPosition = range.coverPoints[2].position + Vector3(-0.8f, 0.1f, 0);
  TutorialScene at(range);
  GameplayHandler* gh = at.scene.gh;
  EXPECT_FALSE(gh->AllOtherControls->activeSelf()) << "only aiming and firing at first";
  EXPECT_TRUE(gh->AimToFireObj->activeSelf());
  EXPECT_FALSE(gh->HealthBarObject->activeSelf());
  EXPECT_FALSE(gh->PauseButton->activeSelf());
  ASSERT_TRUE(at.scene.ArriveAtStop());
  EXPECT_EQ(at.voice(), nullptr);

  FellAll(at, 0);
  EXPECT_EQ(at.voice(), gh->FirstAudioClip.get()) << "the first stop cleared";
  EXPECT_TRUE(gh->tutorialAudioSource->isPlaying());
  EXPECT_EQ(at.scene.level()->currentDefeatedEnemies, 2);

  at.scene.tw.StepSeconds(2);  // the move delay
  ASSERT_TRUE(at.scene.ArriveAtStop());
  EXPECT_EQ(at.scene.level()->currentCoverPointIndex, 1);
  EXPECT_TRUE(at.target(1, 0)->gameObject()->activeSelf()) << "the lesson's targets are let in";
  EXPECT_TRUE(gh->GrenadeTutorialPanel->activeSelf());
  EXPECT_TRUE(gh->AllOtherControls->activeSelf());
  EXPECT_FALSE(gh->AimAndFireBtn->activeSelf());
  EXPECT_FALSE(gh->AimToFireObj->activeSelf());
  EXPECT_EQ(at.voice(), gh->SecondAudioClip.get());

  FellAll(at, 1);
  at.scene.tw.StepSeconds(2);
  ASSERT_TRUE(at.scene.ArriveAtStop());
  at.scene.tw.StepSeconds(1);
  EXPECT_EQ(at.voice(), gh->ThirdAudioClip.get()) << "the launcher taken up";
  EXPECT_TRUE(gh->AimToFireObj->activeSelf());
  EXPECT_EQ(at.scene.tw.TraceOfKind("level").size(), 0u);
  FellAll(at, 2);
  at.scene.tw.StepSeconds(3);
  const auto levels = at.scene.tw.TraceOfKind("level");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]["event"], "victory");
  EXPECT_EQ(at.scene.level()->TotalDefeatedEnemies, 7);
  EXPECT_EQ(at.scene.tw.TraceOfKind("targetDown").size(), 7u);
}

}  // namespace
}  // namespace gv::test
