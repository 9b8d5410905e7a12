#include <gtest/gtest.h>

#include <optional>

#include "level/GameContent.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "menus/DailyRewardManager.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/content/DailyRewardsLoader.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Menu = MainMenuManagerScript;

// Tuesday 10 March 2026, noon, local time.
const DateTime kToday(2026, 3, 10, 12, 0, 0);

std::string Stamp(int daysFromToday) { return kToday.AddDays(daysFromToday).ToCompactDateString(); }

RewardItem Item(RewardType type, int amount, std::string name = "") { return {std::move(name), type, "Icon", amount}; }

// Three days: the wrap comes soon, and day 3 holds every kind of reward.
DailyRewardsDef ThreeDays() {
  DailyRewardsDef def;
  def.dailyRewards = {
      {"Day 1", {Item(RewardType::Cash, 500)}},
      {"Day 2", {Item(RewardType::Gold, 10)}},
      {"Day 3", {Item(RewardType::Cash, 70), Item(RewardType::Gold, 5), Item(RewardType::Grenade, 2),
                 Item(RewardType::Weapon, 9, "Vector"), Item(RewardType::Medkit, 1)}},
  };
  return def;
}

class Calendar : public ::testing::Test {
 protected:
  void SetUp() override {
    DateTime::SetNowForTesting(kToday);
    MenuContent::SetDailyRewardsForTesting(ThreeDays());
  }
  void TearDown() override {
    DateTime::SetNowForTesting(std::nullopt);
    MenuContent::SetDailyRewardsForTesting({});
    DataSaver::isComingFromSplash = false;
    DataSaver::isMissionCompleteScreenLevel = false;
  }
  // The menu scene loaded (again: a later launch), past its first frames.
  DailyRewardManager& Launch() {
    CreateServiceObjects();
    SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
    game.Step(2);
    return *Menu::instance->dailyRewardManager.get();
  }
  Menu& menu() { return *Menu::instance.get(); }
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const auto& s : menu().panelStack) names.push_back(s.Panel ? s.Panel->name : "(gone)");
    return names;
  }
  bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

  GameWorld game;
};

// What the calendar offers when the menu starts, from what the last claim stored.
TEST_F(Calendar, DayOfferedAtStartFollowsTheLastClaim) {
  struct Case {
    const char* name;
    int claimedDay;
    std::string lastClaim;
    int currentDay;
    bool canClaim;
    int claimedDayAfter;
  };
  const Case cases[] = {
      {"fresh install", 0, "", 1, true, 0},
      {"claimed day 1 yesterday", 1, Stamp(-1), 2, true, 1},
      {"claimed day 2 today", 2, Stamp(0), 2, false, 2},
      {"claimed day 2 two days ago: start again", 2, Stamp(-2), 1, true, 0},
      {"last day claimed yesterday: wrap to day 1", 3, Stamp(-1), 1, true, 0},
      {"clock turned back before the last claim: no second claim", 1, Stamp(1), 1, false, 1},
      {"unreadable date: a claim, no reset", 2, "10/03/2026", 3, true, 2},
      {"a day below zero in the save", -4, Stamp(-1), 1, true, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSaver::ClaimedDay = c.claimedDay;
    DataSaver::LastClaimTime = c.lastClaim;
    DailyRewardManager& calendar = Launch();
    EXPECT_EQ(calendar.currentDay, c.currentDay);
    EXPECT_EQ(calendar.CanClaimToday(), c.canClaim);
    EXPECT_EQ(DataSaver::ClaimedDay, c.claimedDayAfter);
    EXPECT_EQ(calendar.claimButton->interactable, c.canClaim);
    // The highlight sits on the day to claim, the ticks on the days before it.
    for (int i = 0; i < calendar.DayCount(); ++i) {
      const auto& day = calendar.dailyRewards[static_cast<size_t>(i)];
      EXPECT_EQ(day.selectedObj->activeSelf(), c.canClaim && i == c.currentDay - 1) << "day " << i + 1;
      EXPECT_EQ(day.claimedObj->activeSelf(), i < std::max(0, c.claimedDayAfter)) << "day " << i + 1;
    }
  }
}

// Monday's claim, Tuesday's claim, then a day left out: the cycle starts again, once a day only.
TEST_F(Calendar, ClaimsOneDayPerCalendarDayAndAMissedDayStartsAgain) {
  DailyRewardManager* calendar = &Launch();
  menu().OpenDailyRewards();
  game.Press("claimButton");
  EXPECT_EQ(DataSaver::Cash, 500);
  EXPECT_EQ(DataSaver::ClaimedDay, 1);
  EXPECT_EQ(DataSaver::LastClaimTime.Get(), "20260310");  // kept as "yyyyMMdd"
  EXPECT_FALSE(calendar->CanClaimToday());
  EXPECT_TRUE(Shown("claimedText"));
  calendar->ClaimReward();  // a second claim the same day pays nothing
  EXPECT_EQ(DataSaver::Cash, 500);

  DateTime::SetNowForTesting(kToday.AddDays(1).AddSeconds(-11 * 3600.0));  // 01:00 the next day
  calendar = &Launch();
  EXPECT_EQ(calendar->currentDay, 2);
  calendar->ClaimReward();
  EXPECT_EQ(DataSaver::Gold, 10);

  DateTime::SetNowForTesting(kToday.AddDays(3));
  calendar = &Launch();
  EXPECT_EQ(calendar->currentDay, 1);
  EXPECT_EQ(DataSaver::ClaimedDay, 0);
}

// Each kind of reward pays as its row says; the weapon is always rifle 2, the medkit pays nothing.
TEST_F(Calendar, ClaimPaysEveryRewardOfTheDayAndListsIt) {
  DataSaver::ClaimedDay = 2;
  DataSaver::LastClaimTime = Stamp(-1);
  const int grenades = DataSaver::GrenadeCount, medkits = DataSaver::MedkitCount;
  DailyRewardManager& calendar = Launch();
  menu().OpenDailyRewards();
  calendar.ClaimReward();
  EXPECT_EQ(DataSaver::Cash, 70);
  EXPECT_EQ(DataSaver::Gold, 5);
  EXPECT_EQ(DataSaver::GrenadeCount, grenades + 2);
  EXPECT_EQ(DataSaver::MedkitCount, medkits);
  EXPECT_EQ(DataSaver::GetRifleUnlocked(2), 1);
  EXPECT_EQ(DataSaver::GetRifleUnlocked(9), 0);
  EXPECT_EQ(menu().cashDisplaytxt->text, "70");
  std::vector<std::string> rows;
  for (Transform* row : calendar.rewardPopupListContainer->children())
    rows.push_back(row->GetChild(1)->gameObject()->GetComponent<Text>()->text);
  EXPECT_EQ(rows, (std::vector<std::string>{"70", "5", "X2", "Vector", ""}));
  std::vector<std::string> assets;
  for (const auto& r : game.TraceOfKind("service"))
    if (r["op"] == "AnalyticsManager.AdjustAssetEventForCalling" && r.dump().find("Daily_Reward") != std::string::npos)
      assets.push_back(r.dump().find("\"Gold\"") != std::string::npos ? "Gold" : "Cash");
  EXPECT_EQ(assets, (std::vector<std::string>{"Cash", "Gold"}));
}

// The pop-up stays 2.5 s and then closes the calendar. Closed before that (and opened again), the
// calendar's wait must not step back from the main page or close the new calendar.
TEST_F(Calendar, PopUpClosesTheCalendarOnlyWhileItIsOpen) {
  DailyRewardManager& calendar = Launch();
  menu().OpenDailyRewards();
  game.Press("claimButton");
  EXPECT_TRUE(Shown("rewardPopup"));
  game.StepSeconds(2.4);
  EXPECT_TRUE(Shown("rewardPopup"));
  game.StepSeconds(0.2);
  EXPECT_FALSE(Shown("rewardPopup"));
  EXPECT_EQ(Stack(), std::vector<std::string>{"mainMenuPanel"});

  DateTime::SetNowForTesting(kToday.AddDays(1));
  calendar.FastForwardToNextDay();  // a fresh claim on the same scene
  menu().OpenDailyRewards();
  calendar.ClaimReward();
  game.Press("closePopupButton");
  game.Press("DailyRewardScreen/GoBackButton");
  game.StepSeconds(1);
  menu().OpenDailyRewards();
  game.StepSeconds(3);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"mainMenuPanel", "DailyRewardScreen"}));
  EXPECT_TRUE(Shown("mainMenuPanel"));
}

// The calendar opens by itself on the first menu entry of a launch, unlocked and claimable only.
TEST_F(Calendar, OpensByItselfOnceALaunch) {
  struct Case {
    const char* name;
    bool unlocked, fromSplash, missionScreen;
    std::string lastClaim;
    bool opens;
  };
  const Case cases[] = {
      {"unlocked, from the splash", true, true, false, "", true},
      {"still locked", false, true, false, "", false},
      {"back from a level", true, false, false, "", false},
      {"the missions screen's level", true, true, true, "", false},
      {"claimed today", true, true, false, Stamp(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSaver::DailyRewardUnlocked = c.unlocked;
    DataSaver::LastClaimTime = c.lastClaim;
    DataSaver::isComingFromSplash = c.fromSplash;
    DataSaver::isMissionCompleteScreenLevel = c.missionScreen;
    DailyRewardManager& calendar = Launch();
    EXPECT_EQ(menu().TopPanel() == menu().DailyRewardScreen.get(), c.opens);
    EXPECT_FALSE(DataSaver::isComingFromSplash);
    if (c.opens) {
      EXPECT_TRUE(calendar.dailyRewards[0].selectedObj->activeSelf());
    }
  }
}

// Content that could never be claimed, or that pays nothing a claim could show, is refused.
TEST(DailyRewardsLoader, RefusesCalendarsThatCannotBeClaimed) {
  struct Case {
    const char* name;
    const char* text;
    const char* pointer;  // nullptr: loads
  };
  const Case cases[] = {
      {"one day", R"({"version":1,"dailyRewards":[{"rewards":[{"rewardType":"Gold","amount":5}]}]})", nullptr},
      {"no days", R"({"version":1,"dailyRewards":[]})", "/dailyRewards"},
      {"a day without rewards", R"({"version":1,"dailyRewards":[{"Name":"Day 1","rewards":[]}]})",
       "/dailyRewards/0/rewards"},
      {"an unknown type", R"({"version":1,"dailyRewards":[{"rewards":[{"rewardType":"Diamond","amount":5}]}]})",
       "/dailyRewards/0/rewards/0/rewardType"},
      {"an amount below 0", R"({"version":1,"dailyRewards":[{"rewards":[{"rewardType":"Cash","amount":-5}]}]})",
       "/dailyRewards/0/rewards/0/amount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = DailyRewardsLoader::Parse(c.text, "daily_rewards.json");
    if (!c.pointer) {
      EXPECT_TRUE(result.ok());
      continue;
    }
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors.front().pointer, c.pointer) << result.errors.front().ToString();
  }
  std::vector<std::string> errors;
  EXPECT_TRUE(MenuContent::Load(ContentCatalogue::DefaultDirectory(), errors)) << errors.front();
  EXPECT_GE(MenuContent::dailyRewards().dailyRewards.size(), 1u);
  MenuContent::SetDailyRewardsForTesting({});
}

}  // namespace
}  // namespace gv::test
