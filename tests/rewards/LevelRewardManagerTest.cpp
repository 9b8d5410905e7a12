// The loot box's items on the briefcase screen: the reveal slot by slot, what a claim pays and
// where it leads, and the checks that keep a bad entry from stopping the player.
#include <gtest/gtest.h>

#include "level/FinalCutSceneScene.hpp"
#include "level/LootBoxOpen.hpp"
#include "platform/audio/AudioSource.hpp"
#include "rewards/AchievementRewardItem.hpp"

namespace gv::test {
namespace {

// The name stays empty and the fields after the amount keep their defaults, which is enough for
// items that are only counted.
SingleReward Item(RewardType type, int amount) { return {"", type, "Icon", amount}; }
// The amount is 0 because a weapon is paid by its type and index: the claim unlocks it and may
// equip it.
SingleReward Weapon(WeaponType type, int index, const char* name = "Gun") {
  return {name, RewardType::Weapon, "WeaponIcon", 0, type, index};
}

// The shipped reward screen on a level scene at level index 4, global level 9.
struct RewardTable : ::testing::Test {
  // As a member it is constructed before SetUp runs, so the values SetUp writes to the save come
  // after anything the scene's constructor does to it.
  FinalCutSceneScene s;
  void SetUp() override {
    DataSaver::currentLevel = 4;
    DataSaver::GlobalLevels = 9;
    DataSaver::Cash = 1000;
    DataSaver::GrenadeCount = 3;
    DataSaver::MedkitCount = 1;
  }
  // The table goes in before the scene is built, and a test that needs another level or count sets
  // it in DataSaver before calling this.
  void Build(std::vector<LevelRewardData> table) {
    s.rewards.levelRewards = std::move(table);
    s.Build(Level({Stop(2, 2)}));
  }
  LevelRewardManager& m() { return s.rewardsOf(); }
  // A claim leaves one record of this kind however many items it pays, so the size counts claims,
  // not items. A claim that pays nothing leaves one too, with an empty item list.
  std::vector<nlohmann::ordered_json> Paid() const { return s.scene.tw.TraceOfKind("reward"); }
};

TEST_F(RewardTable, SlotsFlyOutOfTheBoxAThirdOfASecondApartWithTheirSoundByTheVolume) {
  struct Row {
    float sounds;
    bool heard;
  };
  // The volume counts as on from 0.05 upwards: 0.05 is heard and 0.04 is not. The reveal itself
  // must run the same way in all three rows.
  for (const Row r : {Row{1, true}, Row{0.05f, true}, Row{0.04f, false}}) {
    SCOPED_TRACE(testing::Message() << "Sounds " << r.sounds);
    FinalCutSceneScene scene;  // a save of its own
    // Level and volume are set after the new scene is constructed, since that starts a fresh save,
    // and before the reveal that reads them.
    DataSaver::currentLevel = 4;
    DataSaver::Sounds = r.sounds;
    scene.rewards.levelRewards = {{4, {Item(RewardType::Cash, 200), Item(RewardType::Grenade, 2),
                                       Weapon(WeaponType::Shotgun, 3)}}};
    scene.Build(Level({Stop(2, 2)}));
    LevelRewardManager& m = scene.rewardsOf();
    m.ShowRewardsForLevel(4);
    ASSERT_EQ(m.activeSlots.size(), 1u);
    EXPECT_EQ(m.audioSource->isPlaying(), r.heard);
    Transform* first = m.activeSlots[0]->transform();
    EXPECT_EQ(first->position(), m.lootBoxPosition->position());  // it starts at the box
    EXPECT_EQ(m.activeSlots[0]->Amount->text, "200");
    // The steps below add up to 0.25, 0.35, 0.65, 0.85 and 0.95 s. The second slot must come
    // between the first two of these, the third by 0.65 s, and the claim button between the last
    // two.
    scene.scene.tw.StepSeconds(0.25);
    EXPECT_EQ(m.activeSlots.size(), 1u);
    scene.scene.tw.StepSeconds(0.1);
    ASSERT_EQ(m.activeSlots.size(), 2u);
    EXPECT_TRUE(Vector3::Distance(first->position(), m.rewardSlotParent[0]->position()) < 0.01f);
    EXPECT_EQ(m.activeSlots[1]->Amount->text, "2");
    // The flag follows the reveal, not the table: the shotgun is third in the list, so it is still
    // false while two slots are out.
    EXPECT_FALSE(m.hasWeaponReward);
    scene.scene.tw.StepSeconds(0.3);
    ASSERT_EQ(m.activeSlots.size(), 3u);
    EXPECT_TRUE(m.hasWeaponReward);
    EXPECT_EQ(m.activeSlots[2]->transform()->parent(), m.rewardSlotParent[2].get());
    scene.scene.tw.StepSeconds(0.2);
    EXPECT_FALSE(scene.object("claimButton")->activeSelf());  // only after the last slot's wait
    scene.scene.tw.StepSeconds(0.1);
    EXPECT_TRUE(scene.object("claimButton")->activeSelf());
    EXPECT_FALSE(scene.object("ClaimBtnPointer")->activeSelf());  // not the tutorial
  }
  // DataSaver's fields are static, so the volume is put back for the tests that run after this
  // one.
  DataSaver::Sounds = 1;
}

TEST_F(RewardTable, AClaimPaysEveryItemOnceAndAWeaponOpensThePopUpInsteadOfTheVictory) {
  Build({{4, {Item(RewardType::Cash, 200), Item(RewardType::Grenade, 2), Item(RewardType::Gold, 7),
              Item(RewardType::Medkit, 1), Weapon(WeaponType::Shotgun, 3, "Riot Guard")}}});
  m().ShowRewardsForLevel(4);
  s.scene.tw.StepSeconds(2);
  s.press("claimButton");
  s.press("claimButton");
  // The third claim goes past the button, so it must be refused by the manager itself and not only
  // by the button no longer being interactable.
  m().ClaimRewards();
  // The counts start from SetUp: cash 1000 + 200, grenades 3 + 2, medkits 1 + 1. A second payment
  // would show as 1400 in cash.
  EXPECT_EQ(DataSaver::Cash, 1200);
  EXPECT_EQ(DataSaver::Gold, 7);
  EXPECT_EQ(DataSaver::GrenadeCount, 5);
  EXPECT_EQ(DataSaver::MedkitCount, 2);
  EXPECT_EQ(DataSaver::GetShotgunUnlocked(3), 1);
  EXPECT_EQ(DataSaver::currentWeaponSlot2, 3);
  EXPECT_FALSE(m().claimButton->interactable);
  ASSERT_EQ(Paid().size(), 1u);
  EXPECT_EQ(Paid()[0]["items"].size(), 5u);
  EXPECT_EQ(Paid()[0]["items"][4]["weaponType"], "Shotgun");
  EXPECT_EQ(s.ui.Component<Text>("WeaponRewardName")->text, "Riot Guard");
  EXPECT_TRUE(s.shown("WeaponRewardPopUpFromCrate"));
  EXPECT_TRUE(s.levelEvents("victory").empty());
  // The earn and balance records of each currency.
  const auto assets = s.scene.ServiceCalls("AnalyticsManager.AdjustAssetEventForCalling");
  // Cash and gold leave two records each, the earn record first, which puts them at 0 and 2.
  // Grenades and medkits leave none.
  ASSERT_EQ(assets.size(), 4u);
  EXPECT_EQ(assets[0][0], "Asset_Earn");
  EXPECT_EQ(assets[2][0], "Asset_Earn");
}

TEST_F(RewardTable, AClaimOnCountsAtTheirLimitKeepsThemThereInsteadOfTurningNegative) {
  // Each sum would pass the 32-bit limit: cash by 150, grenades by 1, while gold and medkits are
  // already full.
  DataSaver::Cash = INT32_MAX - 50;
  DataSaver::Gold = INT32_MAX;
  DataSaver::GrenadeCount = INT32_MAX - 1;
  DataSaver::MedkitCount = INT32_MAX;
  Build({{4, {Item(RewardType::Cash, 200), Item(RewardType::Gold, 7), Item(RewardType::Grenade, 2),
              Item(RewardType::Medkit, 1)}}});
  m().ShowRewardsForLevel(4);
  s.scene.tw.StepSeconds(2);
  m().ClaimRewards();
  EXPECT_EQ(DataSaver::Cash, INT32_MAX);
  EXPECT_EQ(DataSaver::Gold, INT32_MAX);
  EXPECT_EQ(DataSaver::GrenadeCount, INT32_MAX);
  EXPECT_EQ(DataSaver::MedkitCount, INT32_MAX);
}

TEST_F(RewardTable, ARifleIsEquippedExceptAtGlobalLevelSixAndABadIndexFallsBackToZero) {
  struct Row {
    int global, index, owned, slot1;
  };
  // Rifle 4 is owned and equipped at global level 9, but only owned at 6. Index 12 is past the
  // catalogue, so rifle 0 is unlocked and equipped in its place.
  for (const Row r : {Row{9, 4, 4, 4}, Row{6, 4, 4, 0}, Row{9, 12, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "global " << r.global << " rifle " << r.index);
    FinalCutSceneScene scene;  // a save of its own
    DataSaver::currentLevel = 4;
    DataSaver::GlobalLevels = r.global;
    DataSaver::currentWeaponSlot1 = 7;
    scene.rewards.levelRewards = {{4, {Weapon(WeaponType::Rifle, r.index)}}};
    scene.Build(Level({Stop(2, 2)}));
    scene.rewardsOf().ShowRewardsForLevel(4);
    // No time is stepped between showing and claiming: the payment does not wait for the slots to
    // come out.
    scene.rewardsOf().ClaimRewards();
    EXPECT_EQ(DataSaver::GetRifleUnlocked(r.owned), 1);
    // The slot starts at 7, a rifle no row gives, so an untouched slot can be told from one set to
    // 0. At global level 6 the row's own slot1 is not used.
    EXPECT_EQ(DataSaver::currentWeaponSlot1, r.global == 6 ? 7 : r.slot1);
  }
}

TEST_F(RewardTable, ALevelWithoutAnEntryStillGetsItsClaimWhichPaysNothingAndGoesOn) {
  // The only entry is for level 5 while level 4 is shown. With no slot to wait for, the claim
  // button must be there at once, without a step of time.
  Build({{5, {Item(RewardType::Cash, 200)}}});
  m().ShowRewardsForLevel(4);
  EXPECT_TRUE(m().activeSlots.empty());
  EXPECT_TRUE(s.object("claimButton")->activeSelf());
  s.press("claimButton");
  EXPECT_EQ(DataSaver::Cash, 1000);
  EXPECT_EQ(Paid()[0]["items"].size(), 0u);
  EXPECT_EQ(s.levelEvents("victory").size(), 1u);
  EXPECT_EQ(s.scene.ServiceCalls("AnalyticsManager.CustomBtnEvent").back()[0], "Briefcase_Reward_Claim");
}

TEST_F(RewardTable, TheBoxShowsTheEntryOfTheLevelIndexAfterTheWrapToo) {
  DataSaver::currentLevel = 1;
  DataSaver::GlobalLevels = 37;
  // The two entries differ in length, so the number of slots tells which was taken: two items mean
  // level index 1, not the first entry and not a lookup by global level 37.
  Build({{0, {Item(RewardType::Cash, 10)}}, {1, {Item(RewardType::Cash, 20), Item(RewardType::Cash, 30)}}});
  s.gh().lootBoxOpen->RandomReward();
  s.scene.tw.StepSeconds(1);
  EXPECT_EQ(m().currentRewardData->rewards.size(), 2u);
  EXPECT_EQ(m().activeSlots.size(), 2u);
}

TEST_F(RewardTable, TheTutorialPointsAtTheClaimWhichLeadsToTheNextLevel) {
  DataSaver::currentLevel = 0;
  DataSaver::GlobalLevels = 0;
  Build({{0, {Item(RewardType::Cash, 500)}}});
  m().ShowRewardsForLevel(0);
  // One item means one slot and one wait, so 0.4 s is enough for the claim button and its pointer
  // to appear.
  s.scene.tw.StepSeconds(0.4);
  EXPECT_TRUE(s.object("ClaimBtnPointer")->activeSelf());
  s.press("claimButton");
  EXPECT_TRUE(s.gh().nextRequested());
  EXPECT_EQ(s.scene.ServiceCalls("AnalyticsManager.CustomBtnEvent").back()[0], "Continue_Tutorial");
  EXPECT_EQ(DataSaver::currentLevel, 1);
}

TEST_F(RewardTable, TheBoxsSoundsWaitForItsRewardMomentAndTheVolume) {
  Build({{4, {Item(RewardType::Cash, 10)}}});
  LootBoxOpen& box = *s.gh().lootBoxOpen;
  box.canPlaySoundsNow = false;
  box.ChestBoxDrop();
  EXPECT_FALSE(box._audio->isPlaying());
  box.PlayLootBoxRewards();
  EXPECT_TRUE(box.canPlaySoundsNow);
  // The reward moment has now come, so only the volume can keep the box silent here. Both
  // conditions must hold before a sound plays.
  DataSaver::Sounds = 0.04f;
  box.ChestBoxOpen();
  EXPECT_FALSE(box._audio->isPlaying());
  DataSaver::Sounds = 0.05f;
  box.ChestBoxShake();
  EXPECT_TRUE(box._audio->isPlaying());
}

}  // namespace
}  // namespace gv::test
