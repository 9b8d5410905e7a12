/*
 * Puts one soldier through cover, aiming, leaving a stop, footsteps and last cut scenes, and reads
 * the outcome from animator bools, the camera entry, HUD objects and the trace. Every test starts
 * from AtStop, which builds a two-stop level and leaves the soldier in cover at stop 0. The test
 * then calls the player's methods directly and steps the world's clock where an effect comes later
 * than the call. Flags that the game would raise over time, such as the end of a zoom-in, are set
 * by hand.
 */
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/ThirdPersonFollow.hpp"
#include "player/BulletCamManager.hpp"

namespace gv::test {
namespace {

// These bools show the soldier leaning out to aim, while kCoverBools show him resting in cover.
// They are kept apart by name but counted together in PosesSet.
const char* const kPeekBools[] = {"OutOfCoverStraightUpLeft", "OutOfCoverStraightUpRight", "OutOfCoverStandingLeft",
                                  "OutOfCoverStandingRight"};
const char* const kCoverBools[] = {"SittingRightCover", "SittingLeftCover", "StandingRightCover",
                                   "StandingLeftCover"};

// A soldier at the first stop of a two-stop level, taking cover of `cover` there.
struct AtStop {
  ControllerScene scene;
  CharacterActions* player = nullptr;
  Animator* animator = nullptr;

  // The cover kind goes into the level before Build and again into GoToCover, so the stop in the
  // scene and the soldier's own state agree.
  explicit AtStop(Cover cover = Cover::LeftStanding) {
    LevelDef level = Level({Stop(2, 2), Stop(2, 2)});
    level.coverPoints[0].currentcover = cover;
    level.coverPoints[0].ShouldRotate = false;
    // Both values are static and outlive a scene, so they are set before each Build and nothing
    // left by an earlier test gets in.
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    scene.Build(level);
    player = scene.player;
    animator = player->animator;
    // Each camera entry is named by its index, so the selection can be read back.
    for (size_t i = 0; i < scene.camFollow->AllCameraStateData.size(); ++i)
      scene.camFollow->AllCameraStateData[i].Name = std::to_string(i);
    // As if the route follower had halted at the stop and the soldier were taking cover.
    player->pathFollower->isMoving = false;
    player->pathFollower->isPaused = true;
    player->Coverpoint = scene.stop(0);
    player->GoToCover(cover, LastCutSceneType::None);
    // AimIn is refused while this is false, so without it no test could aim from the stop.
    player->isInCover = true;
  }

  bool Bool(const char* name) const { return animator->GetBool(name); }
  // Adds up all eight bools as 0 or 1. A result of 1 means one pose and no leftover from another,
  // and 0 means that every pose is cleared. Running and Idle are not counted.
  int PosesSet() const {
    int n = 0;
    for (const char* b : kPeekBools) n += Bool(b);
    for (const char* b : kCoverBools) n += Bool(b);
    return n;
  }
};

TEST(CharacterActionsCover, EachCoverKindSetsItsStateCameraEntryPoseAndPeek) {
  using S = CharacterActions::CurrentState;
  struct Row {
    Cover cover;
    S state;
    const char* cameraEntry;
    const char* pose;
    const char* peek;
  };
  // The camera entries run left sitting 0, right sitting 1, left standing 2, right standing 3.
  // Sitting covers peek straight up and standing ones to the side.
  const Row rows[] = {
      {Cover::RightSitting, S::SittingRightCover, "1", "SittingRightCover", "OutOfCoverStraightUpRight"},
      {Cover::LeftSitting, S::SittingLeftCover, "0", "SittingLeftCover", "OutOfCoverStraightUpLeft"},
      {Cover::RightStanding, S::StandingRightCover, "3", "StandingRightCover", "OutOfCoverStandingRight"},
      {Cover::LeftStanding, S::StandingLeftCover, "2", "StandingLeftCover", "OutOfCoverStandingLeft"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pose);
    // A new scene for each row keeps a bool raised by the previous row from passing this one.
    AtStop at(r.cover);
    EXPECT_EQ(at.player->currentCoverState, r.state);
    EXPECT_EQ(at.scene.camFollow->currentcameraStatedata.Name, r.cameraEntry);
    EXPECT_FLOAT_EQ(at.scene.camFollow->followComponent->cameraSide, 0.51f);
    EXPECT_TRUE(at.Bool(r.pose));
    // Counted before the aim, so it also shows that no peek is set while he only rests in cover.
    EXPECT_EQ(at.PosesSet(), 1);
    at.player->AimIn();
    EXPECT_TRUE(at.Bool(r.peek));
    EXPECT_TRUE(at.player->okStopGrenadeBeacuseFiring);
  }
}

TEST(CharacterActionsCover, AStopOfKindNoneRunsOnAndKeepsNoPose) {
  AtStop at(Cover::None);
  EXPECT_EQ(at.player->currentCoverState, CharacterActions::CurrentState::None);
  EXPECT_TRUE(at.Bool("Running"));
  EXPECT_EQ(at.PosesSet(), 0);
  // AtStop stopped the route before it called GoToCover, so only that call can have set him moving
  // again.
  EXPECT_TRUE(at.player->pathFollower->isMoving);
}

// Each row spoils one condition of a soldier who could otherwise aim, as the cover test shows. The
// refusal must leave the grenade block, the peek and the firing flag all unset.
TEST(CharacterActionsAim, AimInIsRefusedWhileTheSoldierCannotPeek) {
  struct Row {
    const char* why;
    void (*set)(AtStop&);
  };
  const Row rows[] = {
      {"reloading", [](AtStop& a) { a.player->currentWeapon->isReloading = true; }},
      {"running", [](AtStop& a) { a.player->isInCover = false; }},
      {"switching", [](AtStop& a) { a.player->isSwitchingWeapon = true; }},
      {"rocket camera",
       [](AtStop&) {
         BulletCamManager::Instance = GameObject::Create("BulletCam")->AddComponent<BulletCamManager>();
         BulletCamManager::Instance->ActionCamActivated = true;
       }},
      {"dead", [](AtStop& a) { a.player->isAlive = false; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    AtStop at;
    r.set(at);
    at.player->AimIn();
    EXPECT_FALSE(at.player->okStopGrenadeBeacuseFiring);
    EXPECT_FALSE(at.Bool("OutOfCoverStandingLeft"));
    // The firing flag is raised at the end of the zoom-in, so checking it at once would prove
    // nothing. The half second gives a zoom started by mistake time to run.
    at.scene.tw.StepSeconds(0.5);
    EXPECT_FALSE(at.player->isFiring);
  }
}

// Runs the same release twice. Let go too early, the launcher stays unfired and the peek drops by
// the next frame; let go after a full aim, it fires and the peek is held for 1 s.
TEST(CharacterActionsAim, TheLauncherFiresOnlyWhenReleasedAfterACompletedAim) {
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    AtStop at;
    CharacterActions* p = at.player;
    // The weapon and its type are separate fields, so a switch made by hand has to set both.
    p->currentWeapon = p->RPG;
    p->currentWeaponType = WeaponType::RPG;
    p->AimIn();
    p->isFiring = completed;  // what the end of the zoom-in sets
    p->AimOut();
    EXPECT_EQ(p->RPG->RPGCanFire, completed);
    EXPECT_EQ(at.Bool("HeavyShoot"), completed);
    EXPECT_FALSE(p->okStopGrenadeBeacuseFiring);
    at.scene.tw.Step(1);
    EXPECT_EQ(at.Bool("OutOfCoverStandingLeft"), completed) << "the peek ends a frame later, or 1 s later";
    // One frame and 0.9 s are still short of the 1 s hold. The next 0.15 s bring the total above
    // 1.05 s, when the peek must have ended.
    at.scene.tw.StepSeconds(0.9);
    EXPECT_EQ(at.Bool("OutOfCoverStandingLeft"), completed);
    at.scene.tw.StepSeconds(0.15);
    EXPECT_FALSE(at.Bool("OutOfCoverStandingLeft"));
    EXPECT_FALSE(p->isFiring) << "the zoom-out ends the aim";
  }
}

TEST(CharacterActionsMove, LeavingWhileAimedCancelsTheReloadClearsThePosesAndRunsAfterTheDelay) {
  AtStop at(Cover::RightSitting);
  CharacterActions* p = at.player;
  p->AimIn();
  // Set after AimIn, because a reloading soldier is refused the aim and there would be no peek to
  // clear.
  p->currentWeapon->isReloading = true;
  p->MoveToNextCover(at.scene.stop(1), 0.25f);
  EXPECT_FALSE(p->currentWeapon->isReloading);
  EXPECT_FALSE(p->isInCover);
  EXPECT_FALSE(p->okStopGrenadeBeacuseFiring);
  // Covers both the sitting pose from AtStop and the peek raised by AimIn.
  EXPECT_EQ(at.PosesSet(), 0);
  EXPECT_TRUE(at.Bool("Running"));
  EXPECT_EQ(p->Coverpoint.get(), at.scene.stop(1));
  EXPECT_FALSE(at.scene.ui("AllOtherControls")->activeSelf());
  // The delay is 0.25 s: at 0.2 s the route still stands, and at 0.3 s it must be moving.
  at.scene.tw.StepSeconds(0.2);
  EXPECT_FALSE(p->pathFollower->isMoving);
  at.scene.tw.StepSeconds(0.1);
  EXPECT_TRUE(p->pathFollower->isMoving);
  EXPECT_EQ(p->currentCoverState, CharacterActions::CurrentState::SittingRightCover) << "kept while running";
}

TEST(CharacterActionsSounds, FootstepsPlayOnlyAtFullSoundVolume) {
  // 0.9 is silent, so the volume works as a switch at exactly 1 and does not scale the steps.
  for (const float volume : {0.9f, 1.0f}) {
    SCOPED_TRACE(volume);
    AtStop at;
    DataSaver::Sounds = volume;
    at.player->PlayFootstepSound();
    EXPECT_EQ(at.player->footstepAudioSource->isPlaying(), volume == 1.0f);
    // Stopped first, or a step still sounding from the living soldier would be taken for one made
    // by the dead one.
    at.player->footstepAudioSource->Stop();
    at.player->isAlive = false;
    at.player->PlayFootstepSound();
    EXPECT_FALSE(at.player->footstepAudioSource->isPlaying()) << "a dead soldier makes no steps";
  }
}

TEST(CharacterActionsCutScene, FreeHostagesPlaysItsPosesDropsTheRigAndLeavesTheHudAlone) {
  AtStop at;
  CharacterActions* p = at.player;
  // Hidden beforehand, so that a cut scene which switched the controls back on would be caught
  // below.
  at.scene.ui("AllOtherControls")->SetActive(false);
  p->GoToCover(Cover::hasLastCutscene, LastCutSceneType::FreeHostages);
  EXPECT_EQ(p->currentCoverState, CharacterActions::CurrentState::HasLastCutScene);
  EXPECT_TRUE(at.Bool("AllOtherLastCutscenes"));
  EXPECT_TRUE(at.Bool("Idle"));
  // This bool belongs to the OpenChestBox scene, as the next test shows.
  EXPECT_FALSE(at.Bool("PlayOpenBriefcaseStart"));
  EXPECT_FLOAT_EQ(p->MainRig->weight, 0.0f);
  EXPECT_FALSE(at.scene.ui("AllOtherControls")->activeSelf());
  EXPECT_FLOAT_EQ(at.scene.gh->MainUICanvas->alpha, 0.0f);
  EXPECT_FLOAT_EQ(at.scene.gh->StartingCutsceneCanvas->alpha, 1.0f);
}

TEST(CharacterActionsCutScene, TheActionHidesTheSoldierAndTheKnife) {
  AtStop at;
  CharacterActions* p = at.player;
  p->GoToCover(Cover::hasLastCutscene, LastCutSceneType::OpenChestBox);
  EXPECT_TRUE(at.Bool("PlayOpenBriefcaseStart"));
  // The knife is shown first, so that finding it hidden after the action means something.
  p->ActivateKnife();
  EXPECT_TRUE(p->Knife->activeSelf());
  p->LastCutSceneAction(2);
  EXPECT_FALSE(p->Knife->activeSelf());
  for (const auto& mesh : at.scene.gh->CharacterMesh) EXPECT_FALSE(mesh->activeSelf());
}

TEST(CharacterActionsTrace, ArrivalAndLeavingAreTracedWithTheStopIndex) {
  AtStop at;
  at.player->TakeCover();
  at.player->MoveToNextCover(at.scene.stop(1), 0.25f);
  const auto stops = at.scene.tw.TraceOfKind("stop");
  // Exactly two entries, so the setup in AtStop traces no stop of its own. The assertion also
  // guards the indexing below.
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0]["event"], "arrive");
  EXPECT_EQ(stops[0]["index"], 0);
  EXPECT_EQ(stops[1]["event"], "leave");
  // The index is that of the stop being left, although MoveToNextCover is given stop 1.
  EXPECT_EQ(stops[1]["index"], 0);
}

}  // namespace
}  // namespace gv::test
