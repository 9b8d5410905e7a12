/*
 * Drives a GameplayHandler inside a built ControllerScene and checks what each call leaves behind:
 * the level and settings stored in DataSaver, the scene asked for, the recorded service calls, and
 * the state of the HUD. A test constructs the scene first, then stores its level numbers and sets
 * options such as testing, withServices or levelsToReturnToMenu, and only then calls Build.
 * Effects that come later, such as an ad's grant or the end of a reload, are reached by stepping
 * scene.tw. Two level numbers run through the tests: an index that wraps after the last level and
 * a global count that keeps rising.
 */
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/core/Time.hpp"

namespace gv::test {
namespace {

// Being const, it has to be copied by a test that needs a variation, as the tutorial-controls test
// does to set isTutorialLevel.
const LevelDef kTwoStops = Level({Stop(2, 2), Stop(2, 2)});

// The two numbers are passed separately because they part after the wrap: finishing index 35 at
// global level 35 stores 1 and 36. Call it before Build, since the handler and the HUD take their
// starting values from the store.
void Store(int levelIndex, int globalLevel) {
  DataSaver::currentLevel = levelIndex;
  DataSaver::GlobalLevels = globalLevel;
}

// [SECTION] Level advance

TEST(GameplayHandlerAdvance, NextAndRestartFollowTheBandsAndTheWrapAfterTheLastLevel) {
  enum class Action { Next, Restart };
  struct Row {
    int L, G;
    Action action;
    int storedL, storedG;
    const char* scene;
    size_t earnEvents;  // Asset_Earn and Asset_Balance, none on the tutorial
  };
  // The wrap goes to index 1, not to the tutorial at 0. The environment follows the index: index 1
  // gives the desert at global level 36 as well as at 1. Index 11 and 20 share one environment and
  // 21 starts the next, so these rows sit on the edges of the bands.
  const Row rows[] = {
      {35, 35, Action::Next, 1, 36, "DesertEnvironment", 2},
      {20, 20, Action::Restart, 20, 20, "ValkyrieEnvironment", 0},
      {20, 20, Action::Next, 21, 21, "FreightEnvironment", 2},
      {30, 44, Action::Next, 31, 45, "FavelaEnvironment", 2},
      {10, 10, Action::Next, 11, 11, "ValkyrieEnvironment", 2},
      {0, 0, Action::Next, 1, 1, "DesertEnvironment", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "L=" << r.L << " G=" << r.G);
    // Each row needs a new scene, because Next takes effect only once per scene.
    ControllerScene scene;
    Store(r.L, r.G);
    scene.Build(kTwoStops);
    r.action == Action::Next ? scene.gh->Next() : scene.gh->Restart();
    EXPECT_EQ(DataSaver::currentLevel, r.storedL);
    EXPECT_EQ(DataSaver::GlobalLevels, r.storedG);
    EXPECT_EQ(scene.loading->sceneToLoad, r.scene);
    EXPECT_TRUE(scene.SceneLoadAsked());
    EXPECT_EQ(scene.ServiceCalls("AnalyticsManager.AdjustAssetEventForCalling").size(), r.earnEvents);
  }
}

TEST(GameplayHandlerAdvance, AListedGlobalLevelReturnsToTheMenuWithTheMissionFlags) {
  ControllerScene scene;
  scene.levelsToReturnToMenu = {7, 11};
  // Level 6 is not in the list but 7 is, so the menu is chosen by the number after the advance,
  // not by the level just finished.
  Store(6, 6);
  scene.Build(kTwoStops);
  scene.gh->Next();
  EXPECT_EQ(DataSaver::GlobalLevels, 7);
  EXPECT_EQ(DataSaver::currentLevel, 7);
  EXPECT_EQ(scene.loading->sceneToLoad, "MainMenu");
  EXPECT_TRUE(DataSaver::comingFromGameplayAfterMissionComplete);
  EXPECT_TRUE(DataSaver::isMissionCompleteScreenLevel);
}

TEST(GameplayHandlerAdvance, NextRunsOncePerSceneAndReportsTheLevelCash) {
  ControllerScene scene;
  Store(4, 9);
  scene.Build(kTwoStops);
  scene.gh->TotalRewardPrivate = 340;
  scene.gh->Next();
  // The second call must change nothing: a repeat would store 11 and 6 and send four events
  // instead of two.
  scene.gh->Next();
  EXPECT_EQ(DataSaver::GlobalLevels, 10);
  EXPECT_EQ(DataSaver::currentLevel, 5);
  const auto events = scene.ServiceCalls("AnalyticsManager.AdjustAssetEventForCalling");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0][0], "Asset_Earn");
  // The event names the level that was finished, 9, although the store already holds 10 by now.
  EXPECT_EQ(events[0][1]["levelNumber"], "9");
  EXPECT_EQ(events[0][1]["asset_amount"], "340");
  EXPECT_EQ(events[0][1]["asset_source"], "level_finished");
  EXPECT_EQ(events[1][0], "Asset_Balance");
}

// [SECTION] Skip level

TEST(GameplayHandlerSkip, AGrantedAdSkipsWithTheLevelIndexInThePlacement) {
  ControllerScene scene;
  Store(4, 39);
  scene.Build(kTwoStops);
  scene.gh->SkipLevel();
  ASSERT_EQ(scene.ServiceCalls("Controller.RewardedVideo").size(), 1u);
  // The placement carries the index, 4, not the global level, 39. The two are stored apart so that
  // a mix-up shows.
  EXPECT_EQ(scene.ServiceCalls("Controller.RewardedVideo")[0][0], "LevelSkipped_4");
  EXPECT_EQ(DataSaver::GlobalLevels, 39);  // the grant comes on a later frame
  scene.tw.Step(2);
  // The second value is the global level being skipped, taken before the advance to 40.
  EXPECT_EQ(scene.ServiceCalls("AnalyticsManager.ProgressionEvent").back(), nlohmann::ordered_json({4, 39}));
  EXPECT_EQ(DataSaver::GlobalLevels, 40);
  EXPECT_EQ(DataSaver::currentLevel, 5);
  EXPECT_TRUE(scene.SceneLoadAsked());
}

TEST(GameplayHandlerSkip, ARefusedAdLeavesTheLevelRunning) {
  ControllerScene scene;
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  Store(4, 39);
  scene.Build(kTwoStops);
  scene.gh->SkipLevel();
  // Waiting six seconds gives a late grant time to arrive, so the unchanged level is not just the
  // result of checking too early.
  scene.tw.StepSeconds(6);
  EXPECT_EQ(DataSaver::GlobalLevels, 39);
  EXPECT_EQ(DataSaver::currentLevel, 4);
  EXPECT_FALSE(scene.SceneLoadAsked());
}

// [SECTION] Pause and interstitials

TEST(GameplayHandlerPause, PauseStopsTimeAndAsksForTheInterstitialOfTheGlobalLevel) {
  ControllerScene scene;
  Store(5, 7);
  scene.Build(kTwoStops);
  scene.gh->PauseGame();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(scene.gh->PausePanel->activeSelf());
  EXPECT_FALSE(scene.gh->HUDCanvas->activeSelf());
  EXPECT_EQ(scene.ServiceCalls("AdsManager.ShowInterstitial"),
            std::vector<nlohmann::ordered_json>{{"pausescreen_7"}});
  EXPECT_EQ(scene.ServiceCalls("AnalyticsManager.CustomScreenEvent").at(0)[0], "Screen_Pause");
  EXPECT_EQ(scene.gh->totalInterstitialAdsWatched, 1);
  scene.gh->ResumeGame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(scene.gh->PausePanel->activeSelf());
  EXPECT_TRUE(scene.gh->HUDCanvas->activeSelf());
}

TEST(GameplayHandlerPause, WithoutAnAdManagerNoInterstitialIsAskedForOrCounted) {
  ControllerScene scene;
  // Set before Build, so that the handler starts without an ad manager. Pausing must still stop
  // the time.
  scene.withServices = false;
  Store(5, 7);
  scene.Build(kTwoStops);
  scene.gh->PauseGame();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(scene.ServiceCalls("AdsManager.ShowInterstitial").empty());
  EXPECT_EQ(scene.gh->totalInterstitialAdsWatched, 0);
}

// [SECTION] Vibration

TEST(GameplayHandlerVibration, OnePulseOfTwentyMillisecondsPerCooldownOnlyWithHapticsOn) {
  ControllerScene scene;
  scene.Build(kTwoStops);
  scene.gh->VibrateDevice(100);
  scene.tw.Step(3);  // 0.05 s
  scene.gh->VibrateDevice(100);
  EXPECT_EQ(scene.Vibrations(), 1);
  // The recorded pulse lasts 20 ms although the call passed 100, so the argument does not set its
  // length.
  EXPECT_EQ(scene.tw.TraceOfKind("vibrate")[0]["ms"], 20);
  // At 60 steps a second, three steps are 0.05 s and fall within the cooldown; five more make
  // 8/60, about 0.133 s, and fall outside it.
  scene.tw.Step(5);  // 0.133 s after the first
  scene.gh->VibrateDevice(100);
  EXPECT_EQ(scene.Vibrations(), 2);

  DataSaver::Heptic = 0;
  // A full second rules out the cooldown as the reason for the missing pulse, leaving only the
  // haptics setting.
  scene.tw.StepSeconds(1);
  scene.gh->VibrateDevice(100);
  EXPECT_EQ(scene.Vibrations(), 2);
}

// [SECTION] Creation and first frame

TEST(GameplayHandlerStart, TheTestOverrideShowsItsLevelWhileRestartAndTheHudUseTheStoredOnes) {
  ControllerScene scene;
  // The override picks the level object only. The store stays at 3, which is why the HUD shows 3
  // and Restart loads the environment of level 3 rather than that of 25.
  scene.testing = std::make_shared<TestingPurpose>(TestingPurpose{true, 25});
  Store(3, 3);
  scene.Build(kTwoStops);
  EXPECT_EQ(scene.level(), scene.gh->levels[25].get());
  EXPECT_TRUE(scene.gh->levels[25]->gameObject()->activeSelf());
  EXPECT_FALSE(scene.gh->levels[3]->gameObject()->activeSelf());
  EXPECT_TRUE(scene.navMesh->activeSelf());
  EXPECT_EQ(scene.text("LevelNoFrame/LevelNo")->text, "3");
  scene.gh->Restart();
  EXPECT_EQ(scene.loading->sceneToLoad, "DesertEnvironment");
  EXPECT_EQ(DataSaver::currentLevel, 3);
}

TEST(GameplayHandlerStart, AStoredLevelIndexOutOfRangeFallsBackToTheTutorialObject) {
  ControllerScene scene;
  Store(50, 60);
  scene.Build(kTwoStops);
  // Only the index used to pick the object falls back to 0; currentLevelIndex keeps the stored 50.
  EXPECT_EQ(scene.gh->shownLevelIndex(), 0);
  EXPECT_EQ(scene.level(), scene.gh->levels[0].get());
  EXPECT_EQ(scene.gh->currentLevelIndex, 50);
}

TEST(GameplayHandlerStart, TheTutorialHidesPauseHealthAndTheLevelNumber) {
  struct Row {
    int L, G;
    bool tutorial;
  };
  for (const Row r : {Row{0, 0, true}, Row{5, 9, false}}) {
    SCOPED_TRACE(r.L);
    ControllerScene scene;
    Store(r.L, r.G);
    // Both rows build the same definition, so the tutorial HUD here comes from the stored level 0.
    scene.Build(kTwoStops);
    EXPECT_EQ(scene.ui("PauseButton")->activeSelf(), !r.tutorial);
    EXPECT_EQ(scene.ui("HealthBar")->activeSelf(), !r.tutorial);
    EXPECT_EQ(scene.ui("HealthKit")->activeSelf(), !r.tutorial);
    EXPECT_EQ(scene.ui("AimToFire")->activeSelf(), r.tutorial);
    EXPECT_EQ(scene.ui("LevelNoFrame")->activeSelf(), !r.tutorial);
    if (!r.tutorial) {
      EXPECT_EQ(scene.text("LevelNoFrame/LevelNo")->text, "9");
    }
  }
}

TEST(GameplayHandlerStart, TheHudShowsTheStoredValuesAndTheLevelStartIsReported) {
  ControllerScene scene;
  Store(5, 9);
  DataSaver::Cash = 1250;
  DataSaver::GrenadeCount = 0;
  DataSaver::TouchSensitivity = 2.75f;
  scene.Build(kTwoStops);
  EXPECT_EQ(scene.text("Cash")->text, "1250");
  EXPECT_EQ(scene.text("GrenadeCount")->text, "0");
  EXPECT_EQ(scene.text("AirstrikeCount")->text, "2");
  EXPECT_EQ(scene.text("RifleAmmo")->text, "10");  // the rifle in the hands, a full magazine
  EXPECT_FALSE(scene.ui("RPGAmmo")->activeSelf());
  EXPECT_EQ(scene.text("Sensitivity")->text, "Sensitivity: 2.8");
  EXPECT_FLOAT_EQ(scene.crosshair->sensitivity, 2.75f);
  // The second value is the global level, 9. The first is not the level index, which is 5 here.
  EXPECT_EQ(scene.ServiceCalls("AnalyticsManager.ProgressionEvent").at(0), nlohmann::ordered_json({1, 9}));
  EXPECT_EQ(scene.ServiceCalls("AnalyticsManager.AdjustProgressionEvent").at(0)[1]["levelNumber"], "9");
  EXPECT_EQ(scene.ServiceCalls("AdsManager.ShowBanner").size(), 1u);
  EXPECT_TRUE(scene.gh->isTimerRunning);

  // The text is rounded to one decimal place; the stored and used value is the slider's own.
  const std::pair<float, const char*> kShown[] = {{4, "Sensitivity: 4.0"}, {3.0249999f, "Sensitivity: 3.0"},
                                                  {9.96f, "Sensitivity: 10.0"}, {1.04f, "Sensitivity: 1.0"}};
  // The cases cover a whole number that keeps its decimal, a value just under 3.025 that shows as
  // 3.0, a carry from 9.96 to 10.0, and a rounding down from 1.04.
  for (const auto& [value, shown] : kShown) {
    // Moving the slider without notifying its listeners leaves the explicit SetSensitivity call to
    // do the storing and the text.
    scene.gh->SensitivitySlider->SetValueWithoutNotify(value);
    scene.gh->SetSensitivity();
    EXPECT_FLOAT_EQ(DataSaver::TouchSensitivity, value);
    EXPECT_EQ(scene.text("Sensitivity")->text, shown);
  }
}

// [SECTION] Player actions and HUD services

TEST(GameplayHandlerActions, AimOutIsRefusedWhileTheSoldierCannotAimOut) {
  ControllerScene scene;
  Store(5, 5);
  scene.Build(kTwoStops);
  scene.gh->AimInAimOut(true);
  EXPECT_TRUE(scene.gh->isInAimState);
  EXPECT_TRUE(scene.crosshair->isZoomed);
  // While this is false a request to aim out is dropped, and the handler's aim state and the
  // crosshair's zoom must both stay on, so that they never disagree.
  scene.player->canAimOut = false;
  scene.gh->AimInAimOut(false);
  EXPECT_TRUE(scene.gh->isInAimState);
  EXPECT_TRUE(scene.crosshair->isZoomed);
  scene.player->canAimOut = true;
  scene.gh->AimInAimOut(false);
  EXPECT_FALSE(scene.gh->isInAimState);
  EXPECT_FALSE(scene.crosshair->isZoomed);
  // Aims in again, because the check that switching weapons ends the aim means nothing from the
  // hip.
  scene.gh->AimInAimOut(true);
  scene.gh->SwitchWeapon(1);
  EXPECT_FALSE(scene.gh->isInAimState);
}

TEST(GameplayHandlerHud, TheControlsOfTheTutorialKeepReloadAndAirstrikeHidden) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial);
    LevelDef def = kTwoStops;
    def.isTutorialLevel = tutorial;
    ControllerScene scene;
    Store(5, 5);
    scene.Build(def);
    // Switched on by hand first, so that finding it hidden in the tutorial is the work of the
    // calls below and not its starting state.
    scene.gh->AirstrikeBtn->SetActive(true);
    scene.gh->ActivateOrDeactivateUI(false);
    EXPECT_FALSE(scene.ui("GrenadeButton")->activeSelf());
    EXPECT_FALSE(scene.ui("AllOtherControls")->activeSelf());
    scene.gh->ActivateOrDeactivateUI(true);
    EXPECT_TRUE(scene.ui("GrenadeButton")->activeSelf());
    EXPECT_EQ(scene.ui("AllOtherControls")->activeSelf(), !tutorial);  // the tutorial hid it at the start
    EXPECT_EQ(scene.ui("ReloadBtn")->activeSelf(), !tutorial);
    EXPECT_EQ(scene.ui("AirstrikeBtn")->activeSelf(), !tutorial);
  }
}

TEST(GameplayHandlerHud, TheReloadRingFillsOverTheReloadAndARestartedReloadKeepsIt) {
  ControllerScene scene;
  Store(5, 5);
  scene.Build(kTwoStops);
  Image* fill = scene.gh->ReloadImageFiller;
  scene.gh->FillReloadImage(1.0f);
  EXPECT_TRUE(scene.ui("ReloadRing")->activeSelf());
  EXPECT_EQ(fill->fillAmount(), 0);
  scene.tw.StepSeconds(0.5);
  // The tolerance of 0.05 equals three frames of a one-second fill at 60 steps a second.
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
  scene.gh->FillReloadImage(1.0f);
  // The first fill would end at 1.0 s and the second, started at 0.5 s, at 1.5 s. This step
  // reaches 1.25 s, between the two ends; the next reaches 1.75 s, past both.
  scene.tw.StepSeconds(0.75);
  EXPECT_TRUE(scene.ui("ReloadRing")->activeSelf());  // the first fill's end must not hide the second
  scene.tw.StepSeconds(0.5);
  EXPECT_FALSE(scene.ui("ReloadRing")->activeSelf());
  EXPECT_EQ(fill->fillAmount(), 1);
}

TEST(GameplayHandlerHud, AWeaponIconIndexOutOfRangeUsesTheFirstIcon) {
  ControllerScene scene;
  Store(5, 5);
  scene.Build(kTwoStops);
  // Each entry gives a name, sprite, anchored position, size and rotation in degrees. The list is
  // replaced after Build, so the icon must be looked up at the time of the call.
  scene.gh->rifleIconSettings = {{"AK", "icon_ak", Vector2(10, 5), Vector2(300, 120), 15},
                                 {"M4", "icon_m4", Vector2(0, 0), Vector2(280, 110), 0}};
  // Applying the second icon first makes the fallback visible: index 9 must then change the sprite
  // back to the first entry, not merely leave it alone.
  scene.gh->ApplyWeaponIconSize(true, 1);
  EXPECT_EQ(scene.gh->UIWeapon1->sprite, "icon_m4");
  scene.gh->ApplyWeaponIconSize(true, 9);
  Image* icon = scene.gh->UIWeapon1;
  EXPECT_EQ(icon->sprite, "icon_ak");
  EXPECT_EQ(icon->rectTransform()->anchoredPosition(), Vector2(10, 5));
  EXPECT_EQ(icon->rectTransform()->sizeDelta(), Vector2(300, 120));
  EXPECT_FLOAT_EQ(icon->rectTransform()->rotationZ(), 15);
  EXPECT_TRUE(icon->preserveAspect);
}

}  // namespace
}  // namespace gv::test
