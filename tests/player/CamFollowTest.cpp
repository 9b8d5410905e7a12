#include <gtest/gtest.h>

#include "platform/core/Time.hpp"
#include "player/RigScene.hpp"

namespace gv::test {
namespace {

// [SECTION] Camera data

TEST(CamFollowData, EachCameraStateSelectsItsEntryOfTheDifferentlyOrderedArray) {
  struct Row {
    CameraState state;
    int entry;
  };
  const Row rows[] = {{CameraState::StandingLeft, 2},
                      {CameraState::StandingRight, 3},
                      {CameraState::SittingLeft, 0},
                      {CameraState::SittingRight, 1},
                      {CameraState::BriefcaseOpening, 4}};
  RigScene s;
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.state));
    s.rig->SwitchCameraStateData(r.state);
    EXPECT_EQ(s.rig->currentcameraStatedata.Name, Entry(r.entry).Name);
  }
  // A value outside the enum keeps the last selection.
  s.rig->SwitchCameraStateData(static_cast<CameraState>(7));
  EXPECT_EQ(s.rig->currentcameraStatedata.Name, Entry(4).Name);
}

TEST(CamFollowData, UpdateCameraStateZoomsOutToTheBriefcaseEntry) {
  RigScene s;
  s.rig->UpdateCameraState();
  s.tw.Step(12);
  EXPECT_EQ(s.rig->currentcameraStatedata.Name, Entry(4).Name);
  ExpectNear(s.body->shoulderOffset, OutOffset(Entry(4)));
  EXPECT_FLOAT_EQ(s.vcam->lens.fieldOfView, Entry(4).ZoomOutFOV);
}

// [SECTION] Zoom-in

// At the default speed 5 a zoom takes 0.2 s of game time: the frame of the call and 11 more at
// 1/60 s. At half speed it takes twice the frames, while the aim weights still rise over 0.3 s of
// real time (18 frames) and the weapon waits its 1 s of game time.
TEST(CamFollowZoomIn, ReachesItsGoalOnGameTimeThenFiresAndRaisesTheAimOnRealTime) {
  struct Row {
    float timeScale;
    int framesAfterCall;  // until the goal is reached
  };
  for (const Row r : {Row{1, 11}, Row{0.5f, 23}}) {
    SCOPED_TRACE(r.timeScale);
    RigScene s;
    Time::SetTimeScale(r.timeScale);
    s.tw.Step();  // the frame before the call already runs at that scale
    const Vector3 start = s.body->shoulderOffset;
    const Vector3 goal = InOffset(Entry(3));

    s.rig->ZoomIn();
    s.tw.Step(r.framesAfterCall - 1);
    EXPECT_TRUE(s.rig->transitionRunning());
    EXPECT_FALSE(s.soldier->isFiring);
    // The offset moves linearly: one frame short of the goal it is one step short.
    const float k = 1 - 1.0f / static_cast<float>(r.framesAfterCall + 1);
    ExpectNear(s.body->shoulderOffset, start + (goal - start) * k, 1e-3f);
    // The field of view closes a growing share of its remaining gap each frame: it runs ahead of
    // the offset's share of the way.
    const CameraStateData& d = Entry(3);
    EXPECT_LT(s.vcam->lens.fieldOfView, d.ZoomOutFOV + (d.ZoomInFOV - d.ZoomOutFOV) * k);

    s.tw.Step();
    EXPECT_EQ(s.body->shoulderOffset, goal);
    EXPECT_FLOAT_EQ(s.vcam->lens.fieldOfView, d.ZoomInFOV);
    EXPECT_FALSE(s.rig->transitionRunning());
    EXPECT_TRUE(s.soldier->isFiring);
    EXPECT_TRUE(s.animator->GetBool("LightShoot"));
    EXPECT_FALSE(s.rifle->hasStartedFiring);

    s.tw.Step(9);  // half the rise in real time
    EXPECT_GT(s.spine->weight, 0.3f);
    EXPECT_LT(s.spine->weight, 0.95f);
    s.ExpectAimWeights(s.spine->weight);
    s.tw.Step(10);  // the tween takes its first step in the frame after the one that made it
    s.ExpectAimWeights(1);

    // 19 frames have passed since the aim completed; the weapon starts after 1 s of game time.
    const int delayFrames = static_cast<int>(60 / r.timeScale);
    s.tw.Step(delayFrames - 19 - 1);
    EXPECT_FALSE(s.rifle->hasStartedFiring);
    s.tw.Step(2);
    EXPECT_TRUE(s.rifle->hasStartedFiring);
    Time::SetTimeScale(1);
  }
}

TEST(CamFollowZoomIn, PlaysTheShootBoolOfTheWeaponInHandAndAZoomOutClearsIt) {
  struct Row {
    Weapon* RigScene::*weapon;
    bool lightShoot, heavyShoot;  // after the aim completes; the launcher plays neither
  };
  const Row rows[] = {{&RigScene::rifle, true, false},
                      {&RigScene::shotgun, false, true},
                      {&RigScene::launcher, false, false}};
  for (const Row& r : rows) {
    RigScene s;
    s.Hold(s.*r.weapon);
    SCOPED_TRACE((s.*r.weapon)->name());
    s.AimFully();
    EXPECT_EQ(s.animator->GetBool("LightShoot"), r.lightShoot);
    EXPECT_EQ(s.animator->GetBool("HeavyShoot"), r.heavyShoot);
    s.rig->ZoomOut();
    EXPECT_FALSE(s.animator->GetBool("LightShoot"));
    EXPECT_FALSE(s.animator->GetBool("HeavyShoot"));
  }
}

// [SECTION] Zoom-out

TEST(CamFollowZoomOut, EndsTheAimAtOnceAndStopsTheWeightRise) {
  RigScene s;
  s.AimFully();
  s.tw.Step(5);
  EXPECT_GT(s.spine->weight, 0);
  s.rig->ZoomOut();
  EXPECT_FALSE(s.soldier->isFiring);
  EXPECT_FALSE(s.rifle->hasStartedFiring);
  s.ExpectAimWeights(0);
  s.tw.Step(30);
  s.ExpectAimWeights(0);  // the rise was stopped, not left to finish
  ExpectNear(s.body->shoulderOffset, OutOffset(Entry(3)));
  EXPECT_FLOAT_EQ(s.vcam->lens.fieldOfView, Entry(3).ZoomOutFOV);
  // The start of fire planned at the end of the aim still comes: a zoom-out does not call it off.
  s.tw.StepSeconds(1);
  EXPECT_TRUE(s.rifle->hasStartedFiring);
  EXPECT_FALSE(s.soldier->isFiring);
}

TEST(CamFollowZoomOut, HalfwayThroughAZoomInStartsFromTheHalfwayOffsetAndTheAimNeverCompletes) {
  RigScene s;
  const Vector3 out = OutOffset(Entry(3));
  const Vector3 in = InOffset(Entry(3));
  s.rig->ZoomIn();
  s.tw.Step(5);  // 6 of 12 steps
  const Vector3 halfway = out + (in - out) * 0.5f;
  ExpectNear(s.body->shoulderOffset, halfway, 1e-3f);

  s.rig->ZoomOut();  // its first step runs within the call
  ExpectNear(s.body->shoulderOffset, halfway + (out - halfway) * (1.0f / 12), 1e-3f);
  s.ExpectAimWeights(0);
  s.tw.Step(11);
  ExpectNear(s.body->shoulderOffset, out);
  s.tw.StepSeconds(2);
  EXPECT_FALSE(s.soldier->isFiring);
  EXPECT_FALSE(s.rifle->hasStartedFiring);
  s.ExpectAimWeights(0);
}

TEST(CamFollowZoomOut, IsRefusedWhileTheActionCameraHoldsTheAimAndSkippedOnAnInactiveRig) {
  {
    SCOPED_TRACE("canAimOut false");
    RigScene s;
    s.soldier->canAimOut = false;
    s.rig->ZoomIn();
    s.tw.Step(5);
    s.rig->ZoomOut();
    s.tw.Step(6);  // the zoom-in goes on to its end
    EXPECT_TRUE(s.soldier->isFiring);
    ExpectNear(s.body->shoulderOffset, InOffset(Entry(3)));
  }
  {
    SCOPED_TRACE("inactive rig");
    RigScene s;
    s.AimFully();
    s.rig->gameObject()->SetActive(false);
    s.rig->ZoomOut();
    s.tw.Step(12);
    EXPECT_FALSE(s.rig->transitionRunning());
    EXPECT_EQ(s.body->shoulderOffset, InOffset(Entry(3)));
    // Nothing of the zoom-out ran, the end of the aim included.
    EXPECT_TRUE(s.soldier->isFiring);
  }
}

// [SECTION] Cover change

TEST(CamFollowCoverChange, MovesToTheZoomOutGoalAndLeavesAnAimAsItIs) {
  RigScene s;
  s.AimFully();
  s.tw.Step(18);
  s.rig->SwitchCameraStateData(CameraState::SittingLeft);
  s.rig->FocusOnPlayerWhenChangingCover();
  s.tw.Step(11);
  ExpectNear(s.body->shoulderOffset, OutOffset(Entry(0)));
  EXPECT_FLOAT_EQ(s.vcam->lens.fieldOfView, Entry(0).ZoomOutFOV);
  EXPECT_TRUE(s.soldier->isFiring);
  s.ExpectAimWeights(1);
}

// [SECTION] Turning the soldier

TEST(CamFollowRotate, TurnsTheCharacterToAnAbsoluteYawOnlyWithAVirtualCamera) {
  RigScene s;
  Transform* character = s.soldier->transform();
  character->SetRotation(Quaternion::Euler(10, 20, 5));
  s.rig->RotateCameraDegrees(30);
  s.rig->RotateCameraDegrees(90);  // absolute: not 120
  EXPECT_NEAR(Quaternion::Angle(character->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);

  s.rig->virtualCamera = nullptr;
  s.rig->RotateCameraDegrees(200);
  EXPECT_NEAR(Quaternion::Angle(character->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
}

}  // namespace
}  // namespace gv::test
