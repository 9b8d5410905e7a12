// The end of a level: the victory's timed result screen and cash count-up, the defeat screen with
// its revive countdown, the revive by ad, and what each pays.
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Time.hpp"

namespace gv::test {
namespace {

const LevelDef kTwoStops = Level({Stop(2, 2), Stop(2, 2)});

// A level scene at level index 4, global level 9, with 150 cash stored.
struct LevelEnd : ::testing::Test {
  ControllerScene scene;
  // Runs before each test but does not build the level, so a test can still change the stored
  // values or pass another level before it calls Build.
  void SetUp() override {
    DataSaver::currentLevel = 4;
    DataSaver::GlobalLevels = 9;
    DataSaver::Cash = 150;
  }
  void Build(const LevelDef& level = kTwoStops) { scene.Build(level); }
  // Writes the level's totals directly, without enemies being defeated. The numbers are totals for
  // the level, not additions to the previous ones.
  void Kills(int defeats, int headshots = 0) {
    scene.level()->TotalDefeatedEnemies = defeats;
    scene.level()->TotalHeadshots = headshots;
  }
  // The parameter type needs its gv:: because this method's own name hides the type Text inside
  // the struct.
  std::string Text(const Handle<gv::Text>& t) const { return t->text; }
  bool Shown(const Handle<GameObject>& o) const { return o->activeSelf(); }
  size_t Calls(const std::string& op) const { return scene.ServiceCalls(op).size(); }
};

// With half a point of health left, the ordinary grenade damage is enough to kill, and the death
// then takes its usual course.
void Kill(CharacterActions& soldier) {
  soldier.currentHealth = 0.5f;
  soldier.DealDamageFromGrenade();
}

// [SECTION] Victory

TEST_F(LevelEnd, TheVictoryPaysAtOnceAndRevealsTheResultScreenOnItsTimeline) {
  Build();
  scene.level()->LevelReward = 500;
  Kills(7);
  GameplayHandler& gh = *scene.gh;
  gh.Victory();
  gh.Victory();  // a second clearing: nothing more
  EXPECT_EQ(gh.TotalRewardPrivate, 780);
  EXPECT_EQ(scene.tw.TraceOfKind("level").size(), 1u);
  EXPECT_EQ(Calls("AnalyticsManager.CustomScreenEvent"), 1u);
  EXPECT_FALSE(Shown(gh.LevelCompletePanel));

  scene.tw.StepSeconds(1.05);  // the first wait
  EXPECT_TRUE(Shown(gh.LevelCompletePanel));
  EXPECT_FALSE(Shown(gh.AllOtherControls));
  EXPECT_FALSE(Shown(gh.HUDCanvas)) << "no counter or marker shows through the result panel";
  EXPECT_TRUE(Shown(gh.ExtraVictoryAnimation));
  EXPECT_FALSE(Shown(gh.ResultsP));
  scene.tw.StepSeconds(1.7);  // the extra animation
  EXPECT_FALSE(Shown(gh.ExtraVictoryAnimation));
  EXPECT_TRUE(Shown(gh.WinP));
  EXPECT_TRUE(Shown(gh.ResultsP));
  EXPECT_EQ(scene.ServiceCalls("AdsManager.ShowInterstitial").back()[0], "lvlcomplete_9");
  EXPECT_EQ(DataSaver::Cash, 150);
  scene.tw.StepSeconds(1.4);  // the interstitial's pause and the progress bar
  EXPECT_EQ(DataSaver::Cash, 930);
  EXPECT_EQ(Text(gh.CashCurrencyText), "930");
  EXPECT_FALSE(Shown(gh.MultiplierBarObj));
  scene.tw.StepSeconds(1);
  EXPECT_EQ(Text(gh.KillsCountText), "280");
  EXPECT_FALSE(Shown(gh.MultiplierBarObj));
  scene.tw.StepSeconds(1);
  EXPECT_EQ(Text(gh.LevelRewardText), "500");
  EXPECT_TRUE(Shown(gh.MultiplierBarObj));  // with the third count-up
  EXPECT_FALSE(Shown(gh.ContinueButton));
  scene.tw.StepSeconds(1.1);
  EXPECT_EQ(Text(gh.TotalRewardText), "780");
  EXPECT_TRUE(Shown(gh.ContinueButton));
  scene.tw.StepSeconds(5);
  EXPECT_EQ(DataSaver::Cash, 930);
  const auto record = scene.ServiceCalls("AnalyticsManager.AdjustProgressionEvent");
  ASSERT_EQ(record.size(), 2u);  // the level start, then the level end
  EXPECT_EQ(record[1][0], "LevelComplete");
  EXPECT_EQ(record[1][1]["killCount"], "7");
  EXPECT_EQ(record[1][1]["totalcash"], "150");  // sent before the reward is paid
}

TEST_F(LevelEnd, AfterAWatchedCutSceneAdOrABriefcaseClaimTheVictoryShortensItsShow) {
  Build();
  GameplayHandler& gh = *scene.gh;
  // Both flags are set together, so the test does not tell which of them drops the extra animation
  // and which the interstitial.
  gh.AlreadySeenRewarded = true;
  gh.comingFromBriefcaseReward = true;
  gh.Victory();
  scene.tw.StepSeconds(1.05);
  // In the full show the results are still hidden at this time and appear by 2.75 s.
  EXPECT_TRUE(Shown(gh.ResultsP));  // no extra animation
  EXPECT_EQ(Calls("AdsManager.ShowInterstitial"), 0u);
}

TEST_F(LevelEnd, TheTutorialsVictoryShowsNoResultsAndPaysNoCashHere) {
  DataSaver::currentLevel = 0;
  DataSaver::GlobalLevels = 0;
  Build();
  GameplayHandler& gh = *scene.gh;
  gh.Victory();
  // Longer than the 7.25 s after which a normal victory has shown its continue button, so a late
  // panel or payment would be seen.
  scene.tw.StepSeconds(10);
  EXPECT_TRUE(Shown(gh.LevelCompletePanel));
  EXPECT_FALSE(Shown(gh.WinP));
  EXPECT_FALSE(Shown(gh.ResultsP));
  EXPECT_FALSE(Shown(gh.MultiplierBarObj));
  EXPECT_FALSE(Shown(gh.ContinueButton));
  EXPECT_EQ(DataSaver::Cash, 150);
}

TEST_F(LevelEnd, ClearingTheLastStopWinsOnceAndThePauseIsRefusedFromThen) {
  Build(Level({Stop(1, 1)}));
  ASSERT_TRUE(scene.ArriveAtStop());
  ControllerScene::Defeat(scene.stop(0), 1);
  // Covers the delay of about 1.5 s between the clearing of a stop and what follows it.
  scene.tw.StepSeconds(2);
  EXPECT_EQ(scene.tw.TraceOfKind("level").size(), 1u);
  scene.gh->PauseGame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Shown(scene.gh->PausePanel));
  scene.tw.StepSeconds(10);
  // One kill adds 40 to the level's own reward.
  EXPECT_EQ(DataSaver::Cash, 150 + scene.level()->LevelReward + 40);
}

// [SECTION] Defeat and revive

TEST_F(LevelEnd, TheDefeatPaysKillsAndHeadShotsAndCountsTheReviveOfferDown) {
  Build();
  Kills(7, 3);
  GameplayHandler& gh = *scene.gh;
  gh.Defeat();
  // 7 kills at 40 are 280 and 3 headshots at 20 are 60, so 340 is added to the stored 150. A
  // defeat pays during the call and earns no level reward.
  EXPECT_EQ(DataSaver::Cash, 490);
  EXPECT_EQ(gh.TotalRewardPrivate, 340);
  EXPECT_EQ(Text(gh.KillsCountText), "280");
  EXPECT_EQ(Text(gh.LevelRewardText), "0");
  EXPECT_EQ(Text(gh.HeadshotRewardText), "60");
  EXPECT_EQ(Text(gh.TotalRewardText), "340");
  EXPECT_TRUE(Shown(gh.FailP));
  EXPECT_FALSE(Shown(gh.HUDCanvas));
  EXPECT_TRUE(Shown(gh.ReviveButton));
  const auto assets = scene.ServiceCalls("AnalyticsManager.AdjustAssetEventForCalling");
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(assets[0][1]["totalcash"], "490");
  EXPECT_EQ(assets[1][1]["asset_source"], "level_failed");
  EXPECT_EQ(assets[1][1]["asset_amount"], "340");

  scene.tw.StepSeconds(2.5);
  // The countdown starts at 5 and loses one a second, so 3 is left after 2.5 s.
  EXPECT_EQ(Text(gh.ReviveCounterText), "3");
  // The fail screen is reported when the offer runs out, not at the defeat, because a revive may
  // still come.
  EXPECT_EQ(Calls("AnalyticsManager.CustomScreenEvent"), 0u);
  scene.tw.StepSeconds(2.6);
  EXPECT_EQ(Text(gh.ReviveCounterText), "0");
  EXPECT_FALSE(Shown(gh.ReviveButton));
  EXPECT_TRUE(Shown(gh.Set2Buttons));
  EXPECT_TRUE(Shown(gh.YouDiedObject));
  EXPECT_EQ(scene.ServiceCalls("AnalyticsManager.CustomScreenEvent").at(0)[0], "Screen_Failed");
  const auto record = scene.ServiceCalls("AnalyticsManager.AdjustProgressionEvent");
  EXPECT_EQ(record.back()[0], "LevelFail");
  EXPECT_EQ(record.back()[1]["totalcash"], "490");  // after the defeat reward
}

TEST_F(LevelEnd, AGrantedReviveBringsTheSoldierBackAndAFurtherDeathPaysOnlyNewKills) {
  Build();
  ASSERT_TRUE(scene.ArriveAtStop());
  GameplayHandler& gh = *scene.gh;
  Kills(2, 1);
  Kill(*scene.player);
  scene.tw.StepSeconds(2.2);  // the death wait
  ASSERT_EQ(scene.tw.TraceOfKind("level").size(), 1u);
  // 2 kills at 40 and 1 headshot at 20 make 100.
  EXPECT_EQ(DataSaver::Cash, 150 + 100);
  gh.RevivePlayerADButton();
  scene.tw.StepSeconds(0.1);
  EXPECT_TRUE(scene.player->isAlive);
  EXPECT_EQ(scene.player->currentHealth, scene.player->MaxHealth);
  EXPECT_EQ(gh.totalReviveCount, 1);
  EXPECT_EQ(gh.totalRewardedAdsWatched, 1);
  EXPECT_FALSE(Shown(gh.LevelCompletePanel));
  EXPECT_TRUE(Shown(gh.HUDCanvas));
  EXPECT_TRUE(Shown(gh.Fader));
  scene.tw.StepSeconds(2.1);
  EXPECT_FALSE(Shown(gh.Fader));
  EXPECT_EQ(scene.player->animator->GetInt("BackFromDead"), 5);
  // More than seven seconds since the revive, so the five-second offer would have run out by now
  // if it had not been stopped.
  scene.tw.StepSeconds(5);
  EXPECT_EQ(Calls("AnalyticsManager.CustomScreenEvent"), 0u);  // the killed countdown sent nothing

  // Totals again: 5 kills minus the 2 already paid leave 3, worth 120, and the single headshot was
  // paid at the first death.
  Kills(5, 1);
  Kill(*scene.player);
  scene.tw.StepSeconds(2.2);
  EXPECT_EQ(scene.tw.TraceOfKind("level").size(), 2u);
  EXPECT_EQ(gh.TotalRewardPrivate, 120);  // three new kills, no new head shot
  EXPECT_EQ(DataSaver::Cash, 150 + 100 + 120);
}

// A level won after a death and a revive ends as any won level does: the defeat's revive offer is
// gone from the result screen and can no longer be bought, Continue comes up and stores the next
// level. The revive button once stayed up beside "Victory"; pressing it paid a second revive and
// hid the result screen with its Continue, so the next level was never stored.
TEST_F(LevelEnd, AWinAfterADeathAndAReviveEndsLikeAnyWin) {
  Build(Level({Stop(1, 1)}));
  ASSERT_TRUE(scene.ArriveAtStop());
  GameplayHandler& gh = *scene.gh;
  Kill(*scene.player);
  scene.tw.StepSeconds(2.2);  // the death wait, then the defeat screen
  ASSERT_TRUE(Shown(gh.ReviveButton));
  gh.RevivePlayerADButton();
  scene.tw.StepSeconds(3);  // up again, the fader gone
  ASSERT_TRUE(scene.player->isAlive);
  for (const auto& o : {gh.ReviveButton, gh.DeadInObject, gh.FailP, gh.Set2Buttons, gh.YouDiedObject})
    EXPECT_FALSE(Shown(o)) << o->name << " left over from the defeat";

  ControllerScene::Defeat(scene.stop(0), 1);
  scene.tw.StepSeconds(10);  // the whole victory timeline
  EXPECT_TRUE(gh.LevelCompletePanel->activeInHierarchy());
  EXPECT_TRUE(Shown(gh.WinP));
  EXPECT_FALSE(Shown(gh.FailP));
  EXPECT_FALSE(Shown(gh.ReviveButton));
  EXPECT_TRUE(gh.ContinueButton->activeInHierarchy());

  gh.RevivePlayerADButton();  // what a press on a left-over revive button would do
  scene.tw.StepSeconds(0.5);
  EXPECT_EQ(gh.totalReviveCount, 1);
  EXPECT_EQ(scene.tw.TraceOfKind("revive").size(), 1u);
  EXPECT_TRUE(gh.ContinueButton->activeInHierarchy());

  gh.Next();
  EXPECT_EQ(DataSaver::currentLevel, 5);
  EXPECT_EQ(DataSaver::GlobalLevels, 10);
  EXPECT_TRUE(scene.SceneLoadAsked());
}

// The soldier falls and his last opponent falls a moment later: the level is won, and the death
// wait's end opens no defeat screen over the victory, pays no kills a second time.
TEST_F(LevelEnd, ADeathJustBeforeTheLastKillEndsInTheVictoryAlone) {
  Build(Level({Stop(1, 1)}));
  ASSERT_TRUE(scene.ArriveAtStop());
  GameplayHandler& gh = *scene.gh;
  Kill(*scene.player);
  scene.tw.StepSeconds(0.1);
  ControllerScene::Defeat(scene.stop(0), 1);
  scene.tw.StepSeconds(12);
  const auto levels = scene.tw.TraceOfKind("level");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]["event"], "victory");
  EXPECT_EQ(DataSaver::Cash, 150 + scene.level()->LevelReward + 40) << "the kill paid once";
  EXPECT_TRUE(Shown(gh.WinP));
  EXPECT_FALSE(Shown(gh.FailP));
  EXPECT_FALSE(Shown(gh.ReviveButton));
  EXPECT_TRUE(gh.ContinueButton->activeInHierarchy());
}

TEST_F(LevelEnd, ARefusedReviveLeavesTheCountdownRunningToTheFailScreen) {
  scene.withServices = true;
  Build();
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  GameplayHandler& gh = *scene.gh;
  gh.Defeat();
  gh.RevivePlayerADButton();
  // The countdown runs from the defeat and the refused ad neither stops nor restarts it, so 5.2 s
  // is enough.
  scene.tw.StepSeconds(5.2);
  EXPECT_EQ(gh.totalReviveCount, 0);
  EXPECT_TRUE(Shown(gh.Set2Buttons));
  EXPECT_TRUE(Shown(gh.LevelCompletePanel));
}

TEST_F(LevelEnd, HomeAfterFailAsksForItsInterstitialAndLeavesForTheMenu) {
  Build();
  scene.gh->Defeat();
  // Lets the revive offer run out first, so that the home button is used from the fail screen.
  scene.tw.StepSeconds(5.2);
  scene.gh->HomeAfterFail();
  EXPECT_EQ(scene.ServiceCalls("AdsManager.ShowInterstitial").back()[0], "lvlFailHome_9");
  EXPECT_TRUE(scene.SceneLoadAsked());
  EXPECT_EQ(scene.loading->sceneToLoad, "MainMenu");
}

}  // namespace
}  // namespace gv::test
