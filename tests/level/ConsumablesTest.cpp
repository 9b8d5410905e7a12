#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "progress/GlobalConstant.hpp"

namespace gv::test {
namespace {

// The HUD objects of the medkit, airstrike and second-slot buttons the small controller scene
// lacks, made before anything wakes.
void AddConsumableHud(ControllerScene& s) {
  GameplayHandler* gh = s.gh;
  auto object = [&](const char* name, bool active) {
    return UI::CreateObject(name, gh->HUDCanvas->transform(), active);
  };
  gh->HealthAlreadyFull = object("HealthAlreadyFull", false);
  gh->AirStrikeCountObject = object("AirStrikeCountObject", true);
  gh->AirstrikeCountText->transform()->SetParent(gh->AirStrikeCountObject->transform(), false);
  gh->AirStrikeUnlockAtLevelTxt = object("AirStrikeUnlockAtLevelTxt", false)->AddComponent<Text>();
  gh->AirStrikeADIcon = object("AirStrikeADIcon", false);
  gh->AirStrikeLockIcon = object("AirStrikeLockIcon", false);
  gh->AirstrikeComingPanel = object("AirstrikeComingPanel", false);
  gh->AirstrikeReloading = object("AirstrikeReloading", false)->AddComponent<Image>();
  gh->AirstrikeTutorialPanel = object("AirstrikeTutorialPanel", false);
  gh->AimAndFireBtn = object("AimAndFireBtn", true);
}

// A two-stop level at global level `global`, the soldier at the first stop.
struct Consumables {
  ControllerScene scene;
  GameplayHandler* gh = nullptr;
  CharacterActions* player = nullptr;

  // `stored` writes further stored values into the scene's fresh store before it starts.
  explicit Consumables(int global = 7, int medkits = 1, const std::function<void()>& stored = {}) {
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = global;
    DataSaver::MedkitCount = medkits;
    if (stored) stored();
    scene.beforeStart = AddConsumableHud;
    scene.Build(Level({Stop(2, 2), Stop(2, 2)}));
    gh = scene.gh;
    player = scene.player;
    scene.ArriveAtStop();
  }
  bool Shown(const char* name) const { return scene.ui(name)->activeSelf(); }
  size_t AdRequests() const { return scene.ServiceCalls("Controller.RewardedVideo").size(); }
};

// [SECTION] Medkit

TEST(MedkitButton, HealsHalfFromStockOrFromAGrantedAdWithoutTouchingTheStock) {
  struct Row {
    int stock;
    bool fill;
    float health;  // after the press and the ad's grant
    int stockAfter, used, rewarded, ads;
  };
  const Row rows[] = {
      {1, true, 90, 0, 1, 0, 0},   // from stock
      {0, true, 90, 0, 1, 1, 1},   // ad granted: the stock stays 0
      {0, false, 40, 0, 0, 0, 1},  // ad refused: nothing changes
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.stock) + (r.fill ? " fill" : " no fill"));
    Consumables at(7, r.stock);
    if (!r.fill) AdNetwork::SetFillMode(AdFillMode::NoFill);
    at.player->currentHealth = 40;
    at.gh->UseMedkit();
    at.scene.tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(at.player->currentHealth, r.health);
    EXPECT_EQ(DataSaver::MedkitCount, r.stockAfter);
    EXPECT_EQ(at.gh->totalHealthUsed, r.used);
    EXPECT_EQ(at.gh->totalRewardedAdsWatched, r.rewarded);
    EXPECT_EQ(at.gh->totalRWDWatechedForHealth, r.rewarded);
    const auto ads = at.scene.ServiceCalls("Controller.RewardedVideo");
    ASSERT_EQ(ads.size(), static_cast<size_t>(r.ads));
    if (r.ads) {
      EXPECT_EQ(ads[0][0], "buy_MedKit_Gameplay7");
    }
    EXPECT_EQ(at.scene.text("MedkitCount")->text, std::to_string(r.stockAfter));
  }
}

TEST(MedkitButton, AtFullHealthOnlyTheNoticeShowsAndASecondPressRestartsIt) {
  Consumables at(7, 1);
  at.player->currentHealth = 99.5f;
  at.gh->UseMedkit();
  EXPECT_TRUE(at.Shown("HealthAlreadyFull"));
  at.scene.tw.StepSeconds(1.5);
  at.gh->UseMedkit();
  at.scene.tw.StepSeconds(1.5);
  EXPECT_TRUE(at.Shown("HealthAlreadyFull")) << "the second press started the 2 s again";
  at.scene.tw.StepSeconds(0.6);
  EXPECT_FALSE(at.Shown("HealthAlreadyFull"));
  EXPECT_EQ(DataSaver::MedkitCount, 1);
  EXPECT_EQ(at.gh->totalHealthUsed, 0);
  EXPECT_EQ(at.AdRequests(), 0u);
}

// What the button refuses, with stock and without: no heal, nothing spent, no ad.
TEST(MedkitButton, RefusalsHealNothingAndOfferNoAd) {
  struct Row {
    const char* why;
    void (*set)(Consumables&);
  };
  const Row rows[] = {
      {"reloading", [](Consumables& s) { s.player->currentWeapon->isReloading = true; }},
      {"after a reload", [](Consumables& s) { s.player->currentWeapon->AddDelayAfterReloadForChangingWeapon = true; }},
      {"switching weapons", [](Consumables& s) { s.player->isSwitchingWeapon = true; }},
      {"the stop is won", [](Consumables& s) { s.player->lastPlayerAtAnyCoverPointEliminated = true; }},
      {"the level is won", [](Consumables& s) { s.player->lastPlayerEliminated = true; }},
      {"dead", [](Consumables& s) { s.player->isAlive = false; }},
  };
  for (const Row& r : rows) {
    for (const int stock : {1, 0}) {
      SCOPED_TRACE(std::string(r.why) + ", stock " + std::to_string(stock));
      Consumables at(7, stock);
      at.player->currentHealth = 40;
      r.set(at);
      at.gh->UseMedkit();
      at.scene.tw.StepSeconds(0.5);
      EXPECT_FLOAT_EQ(at.player->currentHealth, 40);
      EXPECT_EQ(DataSaver::MedkitCount, stock);
      EXPECT_EQ(at.AdRequests(), 0u);
    }
  }
}

// [SECTION] Second weapon slot

TEST(SecondSlotButton, AGrantedAdUnlocksTheSlotAndHidesTheButtonARefusedOneChangesNothing) {
  for (const bool fill : {true, false}) {
    SCOPED_TRACE(fill);
    Consumables at(7, 1, [] { DataSaver::SecondWeaponSlot = 0; });
    if (!fill) AdNetwork::SetFillMode(AdFillMode::NoFill);
    at.gh->RewardedAdButton->SetActive(true);
    at.gh->isInAimState = true;
    at.gh->UnlockSecondWeaponSlot();
    EXPECT_FALSE(at.gh->isInAimState);
    at.scene.tw.StepSeconds(0.5);
    const auto ads = at.scene.ServiceCalls("Controller.RewardedVideo");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0][0], "secondslotunlockedgameplay7");
    EXPECT_EQ(DataSaver::SecondWeaponSlot == 1, fill);
    EXPECT_EQ(at.Shown("RewardedAdButton"), !fill);
  }
}

// [SECTION] Airstrike button

TEST(AirstrikeButton, ItsLookAtTheLevelStartFollowsTheShowLevelAndTheLesson) {
  ASSERT_EQ(GlobalConstant::AirstrikeShowLevel, 4);
  struct Row {
    int global, firedOnce, stock;
    bool unlockText, lock, badge, adIcon;
  };
  const Row rows[] = {
      {3, 0, 2, true, true, false, false},   // below the show level
      {4, 0, 2, true, true, false, false},   // the show level before its lesson
      {4, 0, 0, true, true, false, true},
      {4, 1, 2, false, false, true, false},  // the lesson was taken
      {9, 0, 0, false, false, true, true},   // later levels
      {9, 1, 3, false, false, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("global " + std::to_string(r.global) + " fired " + std::to_string(r.firedOnce) + " stock " +
                 std::to_string(r.stock));
    Consumables at(r.global, 1, [&r] {
      DataSaver::AirstrikeFiredOnce = r.firedOnce;
      DataSaver::AirstrikeCount = r.stock;
    });
    EXPECT_EQ(at.Shown("AirStrikeUnlockAtLevelTxt"), r.unlockText);
    EXPECT_EQ(at.Shown("AirStrikeLockIcon"), r.lock);
    EXPECT_EQ(at.Shown("AirStrikeCountObject"), r.badge);
    EXPECT_EQ(at.Shown("AirStrikeADIcon"), r.adIcon);
    if (r.global < 4) {
      EXPECT_EQ(at.gh->AirStrikeUnlockAtLevelTxt->text, "Lvl 4");
    }
    EXPECT_EQ(at.gh->AirstrikeCountText->text, std::to_string(r.stock));
  }
}

// At the show level the lesson opens at the second stop; the free airstrike closes it, gives the
// aim button back and leaves an empty stock at 0.
TEST(AirstrikeButton, TheLessonOpensAtTheSecondStopOfTheShowLevelAndTheFreeStrikeEndsIt) {
  Consumables at(4, 1, [] {
    DataSaver::AirstrikeFiredOnce = 0;
    DataSaver::AirstrikeCount = 0;
  });
  EXPECT_FALSE(at.Shown("AirstrikeTutorialPanel")) << "not at the first stop";
  // A remote show level that arrives during the level waits for the next one.
  struct Restore {
    int value = GlobalConstant::AirstrikeShowLevel;
    ~Restore() { GlobalConstant::AirstrikeShowLevel = value; }
  } restore;
  GlobalConstant::AirstrikeShowLevel = 9;
  ControllerScene::Defeat(at.scene.stop(0), 2);
  at.scene.tw.StepSeconds(2);
  ASSERT_TRUE(at.scene.ArriveAtStop());
  ASSERT_EQ(at.scene.level()->currentCoverPointIndex, 1);
  EXPECT_TRUE(at.Shown("AirstrikeTutorialPanel"));
  EXPECT_FALSE(at.Shown("AimAndFireBtn"));
  EXPECT_FALSE(at.Shown("AirStrikeLockIcon"));
  EXPECT_FALSE(at.Shown("AirStrikeADIcon"));
  at.scene.airstrike->CallAirstrike();
  EXPECT_FALSE(at.Shown("AirstrikeTutorialPanel"));
  EXPECT_TRUE(at.Shown("AimAndFireBtn"));
  EXPECT_EQ(DataSaver::AirstrikeFiredOnce, 1);
  EXPECT_EQ(DataSaver::AirstrikeCount, 0) << "the free strike does not take the stock below 0";
  EXPECT_EQ(at.gh->totalAirstrikeUsed, 1);
  EXPECT_EQ(at.AdRequests(), 0u);
}

// The cool-down: the ring empties over 10 s while grenades are refused, the banner shows for
// 2 s, and then the button shows the ad icon or the badge by the stock.
TEST(AirstrikeButton, TheCooldownRingRunsTenSecondsAndTheBannerTwo) {
  for (const int stock : {0, 2}) {
    SCOPED_TRACE(stock);
    Consumables at(7, 1, [stock] { DataSaver::AirstrikeCount = stock; });
    at.gh->AirstrikeFiring();
    EXPECT_TRUE(at.gh->AirStrikeRunning);
    EXPECT_TRUE(at.Shown("AirstrikeReloading"));
    EXPECT_TRUE(at.Shown("AirstrikeComingPanel"));
    at.scene.tw.StepSeconds(2.1);
    EXPECT_FALSE(at.Shown("AirstrikeComingPanel"));
    at.scene.tw.StepSeconds(2.9);
    EXPECT_NEAR(at.gh->AirstrikeReloading->fillAmount(), 0.5f, 0.02f);
    at.scene.tw.StepSeconds(5.1);
    EXPECT_FALSE(at.gh->AirStrikeRunning);
    EXPECT_FALSE(at.Shown("AirstrikeReloading"));
    EXPECT_EQ(at.Shown("AirStrikeADIcon"), stock == 0);
    EXPECT_EQ(at.Shown("AirStrikeCountObject"), stock > 0);
  }
}

}  // namespace
}  // namespace gv::test
