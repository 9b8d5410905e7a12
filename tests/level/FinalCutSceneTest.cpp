// The final cut scene at a hasLastCutscene stop: each kind's way from the arrival to the reward
// screen, the cut-scene ad and its refusal, the briefcase screen's events, the weapon pop-up and
// the claim and equip of global level 6, and the one action per level.
#include <gtest/gtest.h>

#include "level/FinalCutSceneRules.hpp"
#include "level/FinalCutSceneScene.hpp"
#include "level/LevelMoneyRules.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Scene.hpp"

namespace gv::test {
namespace {

LevelRewardData Entry(int level, std::vector<SingleReward> items) { return {level, std::move(items)}; }
SingleReward Cash(int amount) { return {"", RewardType::Cash, "RewardIconCash", amount}; }
SingleReward Rifle(int index) { return {"Vector", RewardType::Weapon, "RifleIcon", 0, WeaponType::Rifle, index}; }

struct FinalCutScene : ::testing::Test {
  FinalCutSceneScene s;
  void SetUp() override {
    DataSaver::currentLevel = 4;
    DataSaver::GlobalLevels = 9;
    DataSaver::Cash = 100;
  }
  void BuildAt(LastCutSceneType type) {
    s.Build(CutSceneLevel(type));
    ASSERT_TRUE(s.ReachFinalStop());
  }
  // The action button of the kind: the chest's own, or the one the ending line leaves.
  static const char* ActionOf(LastCutSceneType type) {
    return type == LastCutSceneType::OpenChestBox ? "OpenChestBoxButton" : "LastCutsceneButton";
  }
};

// [SECTION] Each kind's way to the reward screen

TEST_F(FinalCutScene, EachKindShowsItsPanelsAndButtonAndOpensTheRewardScreenAfterItsLength) {
  for (int k = 1; k <= 7; ++k) {
    const auto type = static_cast<LastCutSceneType>(k);
    const FinalCutSceneKind& kind = *FinalCutSceneOf(type);
    SCOPED_TRACE(testing::Message() << "kind " << k << " " << kind.typeString);
    FinalCutSceneScene scene;  // a save of its own
    DataSaver::currentLevel = 4;
    DataSaver::GlobalLevels = 9;
    DataSaver::Cash = 100;
    scene.rewards.levelRewards = {Entry(4, {Cash(50)})};
    scene.Build(CutSceneLevel(type));
    ASSERT_TRUE(scene.ReachFinalStop());
    GameplayHandler& gh = scene.gh();
    // The cut-scene camera takes the kind's third-person settings.
    auto* camera = gh.LastCutsceneVirtualCamera->GetComponent<VirtualCamera>();
    EXPECT_TRUE(gh.LastCutsceneVirtualCamera->activeSelf());
    EXPECT_FLOAT_EQ(camera->GetBody<ThirdPersonFollow>()->cameraDistance,
                    scene.cutScenes.cameras[static_cast<size_t>(k - 1)].CameraDistance);

    // The soldier's cut-scene animation brings up the action.
    ASSERT_TRUE(scene.StepUntilShown(ActionOf(type)));
    EXPECT_EQ(gh.currentCutSceneTypeString, kind.typeString);
    const Handle<Text>& label = type == LastCutSceneType::OpenChestBox ? gh.CutSceneButtonText : gh.EndingCutSceneButtonText;
    EXPECT_EQ(label->text, kind.buttonText);
    EXPECT_EQ(scene.shown("OpenLastCutscenePanel"), kind.openPanel);
    EXPECT_EQ(scene.shown("OpenChestBoxButton"), type == LastCutSceneType::OpenChestBox);
    EXPECT_FALSE(scene.shown("LastCutsceneButtonMissOut"));  // not an ad level
    EXPECT_FLOAT_EQ(gh.OpenLastCutsceneText->rectTransform()->sizeDelta().x, 700);

    scene.press(ActionOf(type));
    EXPECT_EQ(scene.levelEvents("cutScene").size(), 1u);
    EXPECT_FALSE(scene.shown("OpenLastCutscenePanel"));
    EXPECT_FALSE(scene.shown("LastCutsceneButton"));
    EXPECT_TRUE(scene.scene.stop(1)->CutSceneTimeline->activeSelf());  // the staged sequence plays
    // The chest keeps the cameras as they are; the other kinds hand over to their sequence.
    EXPECT_EQ(gh.brainCamera->activeSelf(), type == LastCutSceneType::OpenChestBox);
    scene.scene.tw.StepSeconds(kind.seconds - 0.1);
    EXPECT_FALSE(scene.shown("BriefcaseRewardsPanel"));
    scene.scene.tw.StepSeconds(0.2);
    EXPECT_TRUE(scene.shown("BriefcaseRewardsPanel"));
    EXPECT_EQ(gh.LastCutsceneRewardPanelCutsceneCanvas->alpha, 1.0f);
    EXPECT_EQ(gh.MainUICanvas->alpha, 0.0f);
    EXPECT_TRUE(gh.UICameraForLootBox->activeSelf());
    EXPECT_EQ(gh.PreviousLvlLastCutSceneText->text, "Level 8");
    EXPECT_EQ(gh.CurrentLvlLastCutSceneText->text, "Level 9");

    // The loot box opens and the claim leads to the victory, once.
    ASSERT_TRUE(scene.StepUntilShown("claimButton", 5));
    scene.press("claimButton");
    scene.press("claimButton");
    EXPECT_EQ(DataSaver::Cash, 150);
    EXPECT_EQ(scene.levelEvents("victory").size(), 1u);
    EXPECT_TRUE(gh.comingFromBriefcaseReward);
    EXPECT_FALSE(scene.shown("BriefcaseRewardsPanel"));
  }
}

// The staged sequence: its camera moves toward the tower and the blasts go off on time.
TEST_F(FinalCutScene, TheTowersSequenceMovesItsCameraAndBlowsTheTowerOnItsTimes) {
  BuildAt(LastCutSceneType::TowerBlast);
  ASSERT_TRUE(s.StepUntilShown("LastCutsceneButton"));
  auto blasts = [] {
    int shown = 0;
    for (GameObject* o : World::current().objects())
      if (o->name == "Explosion" && o->activeInHierarchy()) ++shown;
    return shown;
  };
  const int before = blasts();
  s.press("LastCutsceneButton");
  Transform* timeline = s.scene.stop(1)->CutSceneTimeline->transform();
  Transform* camera = timeline->Find("StageCamera");
  ASSERT_NE(camera, nullptr);
  const Vector3 start = camera->position();
  s.scene.tw.StepSeconds(3.9);
  EXPECT_EQ(blasts(), before);
  EXPECT_GT(Vector3::Distance(camera->position(), start), 1.0f);
  s.scene.tw.StepSeconds(0.2);
  EXPECT_EQ(blasts(), before + 1);
}

TEST_F(FinalCutScene, AKindOutsideTheTableShowsNoPanelAndGivesNoReward) {
  BuildAt(static_cast<LastCutSceneType>(9));
  s.scene.tw.StepSeconds(6);
  EXPECT_FALSE(s.shown("OpenLastCutscenePanel"));
  EXPECT_FALSE(s.shown("LastCutsceneButton"));
  s.gh().GiveCutSceneReward();
  s.scene.tw.StepSeconds(15);
  EXPECT_TRUE(s.levelEvents("cutScene").empty());
  EXPECT_FALSE(s.shown("BriefcaseRewardsPanel"));
}

// [SECTION] The cut-scene ad

TEST_F(FinalCutScene, AnAdLevelAsksForTheAdAndPlaysOnlyWhenItIsGranted) {
  DataSaver::GlobalLevels = 15;
  s.adLevels = {15};
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  BuildAt(LastCutSceneType::TowerBlast);
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(s.StepUntilShown("LastCutsceneButton"));
  EXPECT_EQ(gh.EndingCutSceneButtonText->text, "Destroy");
  EXPECT_EQ(gh.OpenLastCutsceneBtnImage->sprite, gh.OpenLastCutsceneBtnSprites[1]);  // the ad look
  EXPECT_FLOAT_EQ(gh.OpenLastCutsceneText->rectTransform()->sizeDelta().x, 530);
  EXPECT_FALSE(s.shown("LastCutsceneButtonMissOut"));
  s.scene.tw.StepSeconds(3.1);
  EXPECT_TRUE(s.shown("LastCutsceneButtonMissOut"));  // the refusal follows after 3 s

  s.press("LastCutsceneButton");  // no ad can be shown: the panel waits
  s.scene.tw.StepSeconds(2);
  EXPECT_TRUE(s.levelEvents("cutScene").empty());
  EXPECT_TRUE(s.shown("LastCutsceneButton"));
  EXPECT_FALSE(gh.AlreadySeenRewarded);

  AdNetwork::SetFillMode(AdFillMode::Fill);
  s.scene.tw.StepSeconds(65);     // the networks load again: the failed loads' retries wait at most 64 s
  s.press("LastCutsceneButton");  // asks again
  const auto asked = s.scene.ServiceCalls("Controller.RewardedVideo");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked.back()[0], "destroying_tower15");
  s.scene.tw.StepSeconds(1);
  ASSERT_EQ(s.levelEvents("cutScene").size(), 1u);
  EXPECT_TRUE(gh.AlreadySeenRewarded);
  s.scene.tw.StepSeconds(11.4);
  EXPECT_TRUE(s.shown("BriefcaseRewardsPanel"));
  EXPECT_EQ(gh.PreviousLvlLastCutSceneText->text, "Level 14");
  EXPECT_EQ(gh.CurrentLvlLastCutSceneText->text, "Level 15");
}

TEST_F(FinalCutScene, TheAdLookRequestAndRefusalAllGoByTheStoredGlobalLevel) {
  // After the wrap the level index (4) and the global level (40) differ: only 40 is listed.
  DataSaver::GlobalLevels = 40;
  s.adLevels = {4};
  BuildAt(LastCutSceneType::FreeHostages);
  ASSERT_TRUE(s.StepUntilShown("LastCutsceneButton"));
  EXPECT_EQ(s.gh().OpenLastCutsceneBtnImage->sprite, s.gh().OpenLastCutsceneBtnSprites[0]);
  s.scene.tw.StepSeconds(3.5);
  EXPECT_FALSE(s.shown("LastCutsceneButtonMissOut"));
  s.press("LastCutsceneButton");
  EXPECT_TRUE(s.scene.ServiceCalls("Controller.RewardedVideo").empty());
  EXPECT_EQ(s.levelEvents("cutScene").size(), 1u);  // played at once, no ad
}

TEST_F(FinalCutScene, TheRefusalGoesStraightToTheVictoryWithoutTheLootBox) {
  s.adLevels = {9};
  BuildAt(LastCutSceneType::FreePresident);
  ASSERT_TRUE(s.StepUntilShown("LastCutsceneButtonMissOut", 10));
  s.press("LastCutsceneButtonMissOut");
  s.press("LastCutsceneButton");  // the action after the refusal does nothing
  s.scene.tw.StepSeconds(15);
  EXPECT_EQ(s.levelEvents("victory").size(), 1u);
  EXPECT_TRUE(s.levelEvents("cutScene").empty());
  EXPECT_FALSE(s.shown("BriefcaseRewardsPanel"));
  EXPECT_FALSE(s.gh().comingFromBriefcaseReward);  // the victory shows its extra animation
  EXPECT_EQ(s.scene.ServiceCalls("AnalyticsManager.VideoEvent").back()[0], "No_Thans_on_Cutscenes");
}

TEST_F(FinalCutScene, TheActionActsOnceWhateverIsPressedAgain) {
  s.rewards.levelRewards = {Entry(4, {Cash(50)})};
  BuildAt(LastCutSceneType::OpenChestBox);
  ASSERT_TRUE(s.StepUntilShown("OpenChestBoxButton"));
  s.gh().OpenBriefCaseOrCancel(true);
  s.gh().OpenBriefCaseOrCancel(true);
  s.gh().OpenBriefCaseOrCancel(false);
  s.scene.tw.StepSeconds(7.1);
  EXPECT_EQ(s.levelEvents("cutScene").size(), 1u);
  EXPECT_TRUE(s.shown("BriefcaseRewardsPanel"));
  EXPECT_TRUE(s.levelEvents("victory").empty());
}

// [SECTION] The briefcase screen's events

TEST_F(FinalCutScene, TheLevelCompleteEventsReportThePlayTimeUpToTheRewardScreenAndAreSentOnce) {
  s.rewards.levelRewards = {Entry(4, {Cash(50)})};
  BuildAt(LastCutSceneType::OpenChestBox);
  ASSERT_TRUE(s.StepUntilShown("OpenChestBoxButton"));
  s.press("OpenChestBoxButton");
  s.scene.tw.StepSeconds(7.05);
  ASSERT_TRUE(s.shown("BriefcaseRewardsPanel"));
  const float played = s.gh().totalPlaytime;
  EXPECT_GT(played, 7);
  EXPECT_EQ(s.scene.ServiceCalls("AnalyticsManager.CustomScreenEvent").size(), 1u);
  EXPECT_EQ(s.scene.ServiceCalls("AdsManager.ShowInterstitial").back()[0], "lvlcomplete_9");
  ASSERT_TRUE(s.StepUntilShown("claimButton", 5));
  s.press("claimButton");
  s.scene.tw.StepSeconds(8);
  EXPECT_EQ(s.scene.ServiceCalls("AnalyticsManager.CustomScreenEvent").size(), 1u);
  EXPECT_EQ(s.scene.ServiceCalls("AdsManager.ShowInterstitial").size(), 1u);
  EXPECT_FLOAT_EQ(s.gh().totalPlaytime, played);
  const auto records = s.scene.ServiceCalls("AnalyticsManager.AdjustProgressionEvent");
  EXPECT_EQ(records.size(), 2u);  // the level start and one level end
}

TEST_F(FinalCutScene, TheTutorialsVictoryOpensTheBriefcaseScreenWhoseClaimStartsTheFirstLevel) {
  DataSaver::currentLevel = 0;
  DataSaver::GlobalLevels = 0;
  s.rewards.levelRewards = {Entry(0, {Cash(500)})};
  LevelDef tutorial = Level({Stop(1, 0)});
  tutorial.isTutorialLevel = true;
  s.Build(tutorial);
  s.scene.tw.StepSeconds(1.5);  // the silent warm-up of the box shows no items
  EXPECT_TRUE(s.rewardsOf().activeSlots.empty());
  EXPECT_FALSE(s.shown("BriefcaseRewardsPanel"));
  s.gh().Victory();
  ASSERT_TRUE(s.StepUntilShown("BriefcaseRewardsPanel", 3));
  EXPECT_EQ(s.gh().PreviousLvlLastCutSceneText->text, "Level 0");
  EXPECT_EQ(s.gh().CurrentLvlLastCutSceneText->text, "Level 1");
  ASSERT_TRUE(s.StepUntilShown("claimButton", 5));
  EXPECT_TRUE(s.shown("ClaimBtnPointer"));
  EXPECT_TRUE(s.gh().lootBoxOpen->canPlaySoundsNow);  // from the reward moment on
  s.press("claimButton");
  EXPECT_EQ(DataSaver::Cash, 600);
  EXPECT_TRUE(s.gh().nextRequested());
  EXPECT_EQ(DataSaver::currentLevel, 1);
  EXPECT_EQ(s.scene.ServiceCalls("AdsManager.ShowInterstitial").size(), 1u);
}

// [SECTION] The weapon pop-up

TEST_F(FinalCutScene, AWeaponItemOpensThePopUpWhichClaimsItselfAfterThreeAndAHalfSeconds) {
  s.rewards.levelRewards = {Entry(4, {Cash(50), Rifle(2)})};
  BuildAt(LastCutSceneType::OpenChestBox);
  ASSERT_TRUE(s.StepUntilShown("OpenChestBoxButton"));
  s.press("OpenChestBoxButton");
  s.scene.tw.StepSeconds(7.05);
  ASSERT_TRUE(s.StepUntilShown("claimButton", 5));
  s.press("claimButton");
  EXPECT_TRUE(s.shown("WeaponRewardPopUpFromCrate"));
  EXPECT_EQ(s.ui.Component<Text>("WeaponRewardName")->text, "Vector");
  EXPECT_EQ(DataSaver::currentWeaponSlot1, 2);
  s.scene.tw.StepSeconds(3.4);
  EXPECT_TRUE(s.levelEvents("victory").empty());
  s.scene.tw.StepSeconds(0.2);
  EXPECT_FALSE(s.shown("WeaponRewardPopUpFromCrate"));
  EXPECT_EQ(s.levelEvents("victory").size(), 1u);
  EXPECT_FALSE(s.shown("ClaimAndEquipBtnOnWeaponReward"));
}

TEST_F(FinalCutScene, AtGlobalLevelSixClaimAndEquipPaysTheLevelAndOpensTheMenu) {
  DataSaver::currentLevel = 6;
  DataSaver::GlobalLevels = 6;
  s.rewards.levelRewards = {Entry(6, {Cash(50), Rifle(1)})};
  s.Build(CutSceneLevel(LastCutSceneType::TowerBlast));
  ASSERT_TRUE(s.ReachFinalStop());
  s.scene.level()->LevelReward = 300;
  ASSERT_TRUE(s.StepUntilShown("LastCutsceneButton"));
  s.press("LastCutsceneButton");
  s.scene.tw.StepSeconds(11.55);
  ASSERT_TRUE(s.StepUntilShown("claimButton", 5));
  s.press("claimButton");
  EXPECT_EQ(DataSaver::GetRifleUnlocked(1), 1);
  EXPECT_EQ(DataSaver::currentWeaponSlot1, 0);  // owned, not equipped: the arsenal lesson does it
  s.scene.tw.StepSeconds(1.9);
  EXPECT_FALSE(s.shown("ClaimAndEquipBtnOnWeaponReward"));
  s.scene.tw.StepSeconds(0.2);
  ASSERT_TRUE(s.shown("ClaimAndEquipBtnOnWeaponReward"));
  s.scene.tw.StepSeconds(5);  // the player must press it: no claim by itself
  EXPECT_TRUE(s.levelEvents("victory").empty());

  const int kills = s.scene.level()->TotalDefeatedEnemies;
  s.press("ClaimAndEquipBtnOnWeaponReward");
  s.press("ClaimAndEquipBtnOnWeaponReward");
  EXPECT_EQ(DataSaver::Cash, 100 + 50 + 300 + kKillReward * kills);  // the level's cash too
  EXPECT_EQ(DataSaver::GlobalLevels, 7);
  EXPECT_EQ(DataSaver::currentLevel, 7);
  EXPECT_TRUE(DataSaver::ShouldPlayLvl6TutorialNow);
  EXPECT_TRUE(DataSaver::comingFromGameplayToArsenal);
  EXPECT_EQ(s.levelEvents("menuAfterClaim").size(), 1u);
  EXPECT_TRUE(s.levelEvents("victory").empty());
  EXPECT_FALSE(s.scene.SceneLoadAsked());  // straight to the menu, without the loading screen
  DataSaver::comingFromGameplayToArsenal = false;
}

}  // namespace
}  // namespace gv::test
