/*
 * Presses the grenade button through the gameplay handler in a built level, then steps the clock
 * to see what the press leads to: a throw, a refusal or a rewarded ad. ThrowScene puts the soldier
 * straight into cover with a target and a chosen stock, and each test changes one condition before
 * the press. Progress and stock live in static DataSaver fields, so they are written anew for
 * every scene and read back directly in the checks. The outcome is read from the soldier's
 * throwing flag, the animator, the visible controls, the stock and the recorded service calls.
 */
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/anim/Anim.hpp"
#include "player/GrenadeCollisionHandler.hpp"

namespace gv::test {
namespace {

// The soldier in cover of `cover` at the first stop of a two-stop level, the crosshair on one of
// the stop's enemies, a few grenades in stock.
struct ThrowScene {
  ControllerScene scene;
  CharacterActions* player = nullptr;
  GameplayHandler* gh = nullptr;
  Animator* animator = nullptr;

  // The DataSaver values and the stop's kind are set before Build, so the level is built from
  // them. The soldier is then placed by hand instead of running in: his path is stopped, the stop
  // assigned, and only then is he sent to cover.
  explicit ThrowScene(Cover cover = Cover::LeftStanding, int grenades = 2) {
    LevelDef level = Level({Stop(2, 2), Stop(2, 2)});
    level.coverPoints[0].currentcover = cover;
    level.coverPoints[0].ShouldRotate = false;
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    DataSaver::GrenadeCount = grenades;
    scene.Build(level);
    player = scene.player;
    gh = scene.gh;
    animator = player->animator;
    // Made a sibling of AllOtherControls, not a child, so the two can be shown and hidden
    // independently.
    gh->AimAndFireBtn = UI::CreateObject("AimAndFireBtn", scene.ui("AllOtherControls")->transform()->parent());
    player->pathFollower->isMoving = false;
    player->pathFollower->isPaused = true;
    player->Coverpoint = scene.stop(0);
    player->GoToCover(cover, LastCutSceneType::None);
    player->isInCover = true;
    scene.crosshair->enemy = ControllerScene::ActiveEnemies(scene.stop(0)).front()->transform();
  }

  // Reads the object's own active flag, so a hidden parent does not make it report false.
  bool Shown(const char* name) const { return scene.ui(name)->activeSelf(); }
  int GrenadesInFlight() {
    return static_cast<int>(scene.tw.world().FindObjectsOfType<GrenadeCollisionHandler>().size());
  }
  size_t AdRequests() const { return scene.ServiceCalls("Controller.RewardedVideo").size(); }
  // Until the throw has blended back to the guns (at most 10 s of the unscaled clock).
  void FinishThrow() {
    // Ends on the first frame the throwing flag is down. Running out of frames is not reported
    // here, so callers check the state they expect afterwards.
    for (int frame = 0; frame < 600 && player->isThrowingGrenade(); ++frame) scene.tw.Step();
  }
};

TEST(GrenadeThrow, TheSequenceReleasesAtTheTargetSpendsOneAndBlendsBackToTheGuns) {
  ThrowScene at;
  at.gh->isInAimState = true;
  at.gh->ThrowGrenade();
  // No step has run yet: the flag, the hidden fire button, the layer weight and the freed left
  // hand must all change within the press itself.
  EXPECT_TRUE(at.player->isThrowingGrenade());
  EXPECT_FALSE(at.gh->isInAimState);
  EXPECT_FALSE(at.Shown("AimAndFireBtn"));
  EXPECT_FLOAT_EQ(at.animator->GetLayerWeight(CharacterActions::kGrenadeLayer), 1);
  EXPECT_FLOAT_EQ(at.player->leftHandIKWeight(), 0);
  at.scene.tw.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(at.animator->GetFloat("GrenadeThrow"), 0.5f) << "a left standing cover";
  EXPECT_FALSE(at.Shown("AllOtherControls")) << "the other controls go during the throw";
  EXPECT_EQ(DataSaver::GrenadeCount, 2) << "nothing spent before the release";
  // 1.3 s into the throw: the grenade has been released but is still in the world, so it can be
  // counted.
  at.scene.tw.StepSeconds(1.0);
  EXPECT_EQ(DataSaver::GrenadeCount, 1);
  EXPECT_EQ(at.scene.text("GrenadeCount")->text, "1");
  EXPECT_EQ(at.gh->totalGrenadeUsed, 1);
  EXPECT_EQ(at.GrenadesInFlight(), 1);
  at.FinishThrow();
  EXPECT_FALSE(at.player->isThrowingGrenade());
  EXPECT_FLOAT_EQ(at.animator->GetLayerWeight(CharacterActions::kGrenadeLayer), 0);
  EXPECT_FLOAT_EQ(at.animator->GetFloat("GrenadeThrow"), 0);
  EXPECT_FLOAT_EQ(at.player->leftHandIKWeight(), 1);
  EXPECT_TRUE(at.Shown("AimAndFireBtn"));
  EXPECT_TRUE(at.Shown("AllOtherControls"));
  // Checked again after the blend, so that the end of the sequence cannot count the same grenade
  // twice.
  EXPECT_EQ(at.gh->totalGrenadeUsed, 1);
}

TEST(GrenadeThrow, TheThrowValueAndTheHandFollowTheKindOfTheStop) {
  struct Row {
    Cover cover;
    float value;
    int side;  // the throwing hand: -1 left, 1 right, 0 no throw at all
  };
  // A stop of kind None keeps the last value: none was set yet, so no throw clip plays.
  const Row rows[] = {{Cover::RightSitting, 0.75f, 1}, {Cover::LeftSitting, 1.0f, -1}, {Cover::RightStanding, 0.25f, 1},
                      {Cover::LeftStanding, 0.5f, -1}, {Cover::None, 0.0f, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.cover));
    // For the None row the soldier takes a left standing cover first, and only the stop's kind is
    // changed afterwards. The throw then meets None with the soldier otherwise set up as in the
    // other rows.
    ThrowScene at(r.cover == Cover::None ? Cover::LeftStanding : r.cover);
    at.scene.stop(0)->currentcover = r.cover;
    at.player->ThrowGrenade();
    at.scene.tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(at.player->throwingGreadeState, r.value);
    EXPECT_FLOAT_EQ(at.animator->GetFloat("GrenadeThrow"), r.value);
    at.scene.tw.StepSeconds(1.0);
    const auto grenades = at.scene.tw.world().FindObjectsOfType<GrenadeCollisionHandler>();
    // Must be an ASSERT, since grenades[0] is read below.
    ASSERT_EQ(grenades.size(), r.side != 0 ? 1u : 0u);
    if (r.side == 0) continue;
    // The release points sit either side of the soldier; the target is straight ahead of him.
    const float side = grenades[0]->transform()->position().x - at.player->transform()->position().x;
    // Multiplying by the expected sign lets one check serve both hands: a left release at x -0.3
    // gives -0.3 * -1 = 0.3 and passes, while the same release in a right-hand row gives -0.3 and
    // fails.
    EXPECT_GT(side * static_cast<float>(r.side), 0.05f) << "released from the other hand";
  }
}

TEST(GrenadeThrow, WithNoTargetNothingLeavesTheHandAndNothingIsSpentOrCounted) {
  ThrowScene at;
  at.scene.crosshair->enemy = nullptr;
  at.gh->ThrowGrenade();
  at.FinishThrow();
  EXPECT_EQ(DataSaver::GrenadeCount, 2);
  EXPECT_EQ(at.gh->totalGrenadeUsed, 0);
  EXPECT_EQ(at.GrenadesInFlight(), 0);
  EXPECT_TRUE(at.Shown("AimAndFireBtn")) << "the sequence still ends";
}

TEST(GrenadeThrow, AThrowDuringAReloadCancelsItAndStartsItAgainAfterTheBlend) {
  ThrowScene at;
  at.scene.crosshair->enemy = nullptr;  // no blast, so no slow motion in the timing
  Weapon* gun = at.player->currentWeapon;
  gun->ReloadWeapon();
  at.scene.tw.Step();
  ASSERT_TRUE(gun->isReloading);
  at.gh->ThrowGrenade();
  EXPECT_FALSE(gun->isReloading);
  at.scene.tw.StepSeconds(3.5);
  EXPECT_FALSE(gun->isReloading) << "not before the blend-out ends";
  // Returns as soon as the throw ends, so the reload has to be running again by that very frame.
  at.FinishThrow();
  EXPECT_TRUE(gun->isReloading);
}

// What the button refuses, with stock and without: no throw, and no ad for one.
TEST(GrenadeButton, RefusalsThrowNothingAndOfferNoAd) {
  struct Row {
    const char* why;
    void (*set)(ThrowScene&);
  };
  const Row rows[] = {
      {"an airstrike runs", [](ThrowScene& s) { s.gh->AirStrikeRunning = true; }},
      {"the stop is won", [](ThrowScene& s) { s.player->lastPlayerAtAnyCoverPointEliminated = true; }},
      {"the level is won", [](ThrowScene& s) { s.player->lastPlayerEliminated = true; }},
      {"firing", [](ThrowScene& s) { s.player->isFiring = true; }},
      {"aiming out of cover", [](ThrowScene& s) { s.player->okStopGrenadeBeacuseFiring = true; }},
      {"dead", [](ThrowScene& s) { s.player->isAlive = false; }},
  };
  for (const Row& r : rows) {
    // Stock 0 matters as much as stock 2: an accepted press would then ask for an ad instead of
    // throwing, so each refusal has to come before both paths.
    for (const int stock : {2, 0}) {
      SCOPED_TRACE(std::string(r.why) + ", stock " + std::to_string(stock));
      ThrowScene at(Cover::LeftStanding, stock);
      r.set(at);
      at.gh->ThrowGrenade();
      EXPECT_FALSE(at.player->isThrowingGrenade());
      // Long enough for a wrongly started throw to reach its release, which the first test sees
      // within 1.3 s.
      at.scene.tw.StepSeconds(2);
      EXPECT_EQ(DataSaver::GrenadeCount, stock);
      EXPECT_EQ(at.AdRequests(), 0u);
    }
  }
}

TEST(GrenadeButton, ASecondPressDuringAThrowIsRefused) {
  // A single grenade, so the second press comes with the stock already at 0 while the throw still
  // runs, the case that could be mistaken for a request for an ad.
  ThrowScene at(Cover::LeftStanding, 1);
  at.gh->ThrowGrenade();
  at.scene.tw.StepSeconds(1.5);
  ASSERT_EQ(DataSaver::GrenadeCount, 0) << "released";
  at.gh->ThrowGrenade();
  at.scene.tw.StepSeconds(1);
  EXPECT_EQ(at.AdRequests(), 0u) << "no ad while a throw runs";
  at.FinishThrow();
  EXPECT_EQ(at.gh->totalGrenadeUsed, 1) << "one grenade left the hand";
}

TEST(GrenadeButton, WithNoStockAGrantedAdGivesThreeAndThrowsOneAtOnce) {
  ThrowScene at(Cover::LeftStanding, 0);
  at.gh->ThrowGrenade();
  const auto ads = at.scene.ServiceCalls("Controller.RewardedVideo");
  ASSERT_EQ(ads.size(), 1u);
  // The trailing 3 matches the level set in ThrowScene; currentLevel and GlobalLevels are both 3
  // there, so this does not tell which one is used.
  EXPECT_EQ(ads[0][0], "buy_Grenade_Gameplay3");
  at.scene.tw.StepSeconds(0.2);  // the grant comes a few frames later
  EXPECT_TRUE(at.player->isThrowingGrenade());
  // Still the full 3 although the throw has begun, because a grenade is spent only at the release;
  // after the throw 2 are left.
  EXPECT_EQ(DataSaver::GrenadeCount, 3);
  EXPECT_EQ(at.gh->totalRewardedAdsWatched, 1);
  EXPECT_EQ(at.gh->totalRWDWatechedForGrenade, 1);
  const auto events = at.scene.ServiceCalls("AnalyticsManager.CustomBtnEvent");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()[0], "grenadeboughtUsingGameplay");
  at.FinishThrow();
  EXPECT_EQ(DataSaver::GrenadeCount, 2);
  EXPECT_EQ(at.scene.text("GrenadeCount")->text, "2");
}

TEST(GrenadeButton, ARefusedAdChangesNothingAndTheButtonAsksAgain) {
  ThrowScene at(Cover::LeftStanding, 0);
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  at.gh->ThrowGrenade();
  at.scene.tw.StepSeconds(2);
  EXPECT_FALSE(at.player->isThrowingGrenade());
  EXPECT_EQ(DataSaver::GrenadeCount, 0);
  EXPECT_EQ(at.gh->totalRewardedAdsWatched, 0);
  EXPECT_EQ(at.gh->totalRWDWatechedForGrenade, 0);
  at.gh->ThrowGrenade();
  // One request per press: the unfilled first ad must not leave the button blocked.
  EXPECT_EQ(at.AdRequests(), 2u);
}

}  // namespace
}  // namespace gv::test
