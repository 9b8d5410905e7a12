#include <gtest/gtest.h>

#include <optional>

#include "level/GameContent.hpp"
#include "menus/DailyRewardManager.hpp"
#include "menus/FirstTimeUnlockManager.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Menu = MainMenuManagerScript;

const DateTime kFirstStart(2026, 3, 10, 9, 0, 0);  // local, UTC+1
constexpr int kOffset = 3600;

class FirstTimeUnlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    At(0);
    DailyRewardsDef calendar;
    calendar.dailyRewards.assign(7, DailyReward{"Day", {{"", RewardType::Cash, "CashIcon", 100}}});
    MenuContent::SetDailyRewardsForTesting(calendar);
  }
  void TearDown() override {
    DateTime::SetNowForTesting(std::nullopt);
    MenuContent::SetDailyRewardsForTesting({});
  }
  // The clock `seconds` after the first start, in a zone `offset` seconds east of UTC.
  void At(double seconds, int offset = kOffset) {
    DateTime::SetNowForTesting(kFirstStart.AddSeconds(seconds + offset - kOffset), offset);
  }
  FirstTimeUnlockManager& Launch() {
    CreateServiceObjects();
    SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
    game.Step(2);
    return *World::current().FindObjectOfType<FirstTimeUnlockManager>();
  }
  static std::vector<std::string> Timers(const FirstTimeUnlockManager& u) {
    return {u.luckySpinTimerText->text, u.achievementsTimerText->text, u.dailyRewardTimerText->text};
  }
  static std::vector<bool> Locks(const FirstTimeUnlockManager& u) {
    return {u.luckySpinLock->activeSelf(), u.achievementsLock->activeSelf(), u.dailyRewardLock->activeSelf()};
  }

  GameWorld game;
};

// The countdowns from the first start, their refresh, a change of zone (UTC counts), a clock turned
// back (never more than the period), and all three open after 30 hours with a fresh calendar once.
TEST_F(FirstTimeUnlocks, CountInUtcFromTheFirstStartAndUnlockOnce) {
  FirstTimeUnlockManager* u = &Launch();
  EXPECT_EQ(Timers(*u), (std::vector<std::string>{"08:00:00", "12:00:00", "24:00:00"}));
  At(0.5);
  game.StepSeconds(1);
  EXPECT_EQ(Timers(*u), (std::vector<std::string>{"07:59:59", "11:59:59", "23:59:59"}));
  At(1.5);
  game.StepSeconds(1);
  EXPECT_EQ(Timers(*u), (std::vector<std::string>{"07:59:58", "11:59:58", "23:59:58"}));
  EXPECT_EQ(Locks(*u), (std::vector<bool>{true, true, true}));

  At(1.5, -5 * 3600);  // the same moment seen from another zone
  game.StepSeconds(1);
  EXPECT_EQ(Timers(*u), (std::vector<std::string>{"07:59:58", "11:59:58", "23:59:58"}));
  At(-3 * 3600);  // the clock turned back before the first start
  game.StepSeconds(1);
  EXPECT_EQ(Timers(*u), (std::vector<std::string>{"08:00:00", "12:00:00", "24:00:00"}));

  At(9 * 3600);
  game.StepSeconds(1);
  EXPECT_EQ(Locks(*u), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(u->luckySpinTimerText->text, "Unlocked!");

  DataSaver::ClaimedDay = 2;  // a calendar left over from before the unlock
  DataSaver::LastClaimTime = std::string("20260301");
  At(30 * 3600);
  u = &Launch();  // a later launch: the first check unlocks
  EXPECT_EQ(Timers(*u), (std::vector<std::string>{"Unlocked!", "Unlocked!", "Unlocked!"}));
  EXPECT_EQ(Locks(*u), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(DataSaver::DailyRewardUnlocked);
  EXPECT_EQ(DataSaver::ClaimedDay, 0);
  EXPECT_EQ(DataSaver::LastClaimTime.Get(), "");
  EXPECT_EQ(Menu::instance->dailyRewardManager->currentDay, 1);

  DataSaver::ClaimedDay = 2;
  DataSaver::LastClaimTime = std::string("20260311");
  At(40 * 3600);
  Launch();
  EXPECT_EQ(DataSaver::ClaimedDay, 2);  // not reset again
  EXPECT_EQ(DataSaver::LastClaimTime.Get(), "20260311");
}

// A stored moment that is not a tick count reads as none: the feature counts from now.
TEST_F(FirstTimeUnlocks, UnreadableStartCountsFromNow) {
  DataSaver::LuckySpinStartTime = std::string("yesterday");
  FirstTimeUnlockManager& u = Launch();
  EXPECT_EQ(u.luckySpinTimerText->text, "08:00:00");
  EXPECT_EQ(DataSaver::LuckySpinStartTime.Get(), std::to_string(DateTime::UtcNow().Ticks()));
}

// A locked button opens nothing: a tap shows its lock's text for 2 s, and a second lock tapped
// within them hides the first text at once and shows its own for a full 2 s.
TEST_F(FirstTimeUnlocks, TappingALockShowsItsTextForTwoSeconds) {
  Launch();
  game.Press("OpenSpinWheelButton");
  EXPECT_FALSE(GameObject::Find("SpinWheelScreen"));
  EXPECT_TRUE(GameObject::Find("luckySpinLockedInfo"));
  game.StepSeconds(1.5);
  game.Press("OpenDailyRewardsButton");
  EXPECT_FALSE(GameObject::Find("DailyRewardScreen"));
  EXPECT_FALSE(GameObject::Find("luckySpinLockedInfo"));
  EXPECT_TRUE(GameObject::Find("dailyRewardLockedInfo"));
  game.StepSeconds(1.8);
  EXPECT_TRUE(GameObject::Find("dailyRewardLockedInfo"));
  game.StepSeconds(0.4);
  EXPECT_FALSE(GameObject::Find("dailyRewardLockedInfo"));

  At(25 * 3600);
  game.StepSeconds(1);
  game.Press("OpenDailyRewardsButton");
  EXPECT_TRUE(GameObject::Find("DailyRewardScreen"));
}

}  // namespace
}  // namespace gv::test
