/*
 * Follows an achievement from its counter through the claim to the pop-up and the save. The
 * fixture loads the menu scene, swaps the manager's catalogue for the test's own and opens the
 * panel; the tests then read the rows and press buttons by object name. Counters and money are
 * static in DataSaver, so a test sets them before it opens the panel. The content test parses text
 * alone, and the last test runs the program as separate processes that share one data directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "level/GameContent.hpp"
#include "rewards/AchievementRewardItem.hpp"
#include "menus/AchievementUI.hpp"
#include "menus/AchievementUIManager.hpp"
#include "menus/AchievementsRewardPopupUI.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/content/AchievementsLoader.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Menu = MainMenuManagerScript;

// Such goals count enemy kills, so a test moves them with DataSaver::EnemyKills. The last entry of
// targets is the one to reach: {10, 50, 100} can be claimed at 100.
AchievementEntry Goal(std::string id, std::vector<int32_t> targets, std::vector<RewardData> rewards = {}) {
  return {std::move(id), "a goal", "", std::string(DataSaver::EnemyKillsString), std::move(targets), std::move(rewards)};
}

// The menu with the achievements panel open on a catalogue of the test's own.
class Achievements : public ::testing::Test {
 protected:
  // May be called more than once in a test; each call loads the menu scene anew and looks the
  // manager up again.
  void Open(std::vector<AchievementEntry> goals) {
    CreateServiceObjects();
    SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
    game.Step(2);
    manager = World::current().FindObjectOfType<AchievementUIManager>(true);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(manager, nullptr);
    // Must come before OpenAchievements, because the rows are built from the catalogue when the
    // panel opens.
    manager->database.achievements = std::move(goals);
    Menu::instance->OpenAchievements();
    game.Step(1);
  }
  // Rows are found by object name, which is AchievementRow_ and the goal's id. Those already
  // marked for destruction are skipped, because a rebuilt list can have an old and a new row of
  // the same name for a while. Gives null when there is none.
  AchievementUI* Row(const std::string& id) {
    for (AchievementUI* ui : World::current().FindObjectsOfType<AchievementUI>(true))
      if (!ui->gameObject()->destroyPending() && ui->gameObject()->name == "AchievementRow_" + id) return ui;
    return nullptr;
  }
  // Leaves out rows on their way to destruction, as Row does; the negated flag adds 1 or 0.
  size_t Rows() {
    size_t n = 0;
    for (AchievementUI* ui : World::current().FindObjectsOfType<AchievementUI>(true)) n += !ui->gameObject()->destroyPending();
    return n;
  }

  GameWorld game;
  AchievementUIManager* manager = nullptr;
};

// A goal's row against its counter: the count stops at the target, the bar is full there, and only
// a reached and unclaimed goal can be claimed.
TEST_F(Achievements, ARowShowsItsProgressAgainstTheLastTarget) {
  struct Case {
    int kills;
    const char* text;
    float fill;
    bool claimable;
  };
  // The steps 10 and 50 play no part in the row: 60 kills read 60/100 with a fill of 0.6, although
  // two steps are behind. At 150 the text stays at 100/100 and the fill at 1.
  for (const Case c : {Case{60, "60/100", 0.6f, false}, Case{100, "100/100", 1, true}, Case{150, "100/100", 1, true}}) {
    DataSaver::EnemyKills = c.kills;
    Open({Goal("Soldier", {10, 50, 100})});
    AchievementUI* row = Row("Soldier");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->progressText->text, c.text) << c.kills;
    EXPECT_FLOAT_EQ(row->progressFillImage->fillAmount(), c.fill) << c.kills;
    EXPECT_EQ(row->claimButton->interactable, c.claimable) << c.kills;
  }
}

// A claim pays cash and gold once, pictures every reward (one that is not money pays nothing), is
// stored, and leaves the button claimed; a second claim soon after reuses the pop-up's items and
// counts its hiding time again.
TEST_F(Achievements, AClaimPaysOnceAndThePopUpIsReusedByTheNext) {
  // 20 kills reach both targets, 10 and 20, so both rows can be claimed without touching the
  // counter again.
  DataSaver::EnemyKills = 20;
  DataSaver::Cash = 0;
  DataSaver::Gold = 0;
  // A pays 500 cash and 10 gold and has a third reward of another kind; B pays 7 gold. Gold
  // therefore goes from 0 to 10 and then to 17.
  Open({Goal("A", {10}, {{"", 500, "Cash"}, {"", 10, "Gold"}, {"", 1, "Medkit"}}), Goal("B", {20}, {{"", 7, "Gold"}})});
  game.Press("AchievementRow_A/claimButton");
  EXPECT_EQ(DataSaver::Cash, 500);
  EXPECT_EQ(DataSaver::Gold, 10);
  EXPECT_TRUE(DataSaver::IsAchievementClaimed("A"));
  EXPECT_FALSE(Row("A")->claimButton->interactable);
  AchievementsRewardPopupUI* popup = manager->rewardPopup.get();
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  // One item for each reward, the Medkit included.
  EXPECT_EQ(popup->rewardPool.size(), 3u);
  game.Press("AchievementRow_A/claimButton");  // a claimed row pays no more
  EXPECT_EQ(DataSaver::Cash, 500);

  // B is claimed 2.0 s after A. Another 2.0 s makes 4.0 s since A, past the 2.5 s of showing, so a
  // pop-up still open proves that the time was counted anew. The last 0.7 s makes 2.7 s since B,
  // and it must be gone.
  game.StepSeconds(2.0);
  game.Press("AchievementRow_B/claimButton");
  EXPECT_EQ(DataSaver::Gold, 17);
  EXPECT_EQ(popup->rewardPool.size(), 3u) << "the items of the first claim serve the second";
  size_t shown = 0;
  // B has one reward, so the two items left over from the first claim must be hidden.
  for (auto& item : popup->rewardPool) shown += item->gameObject()->activeSelf();
  EXPECT_EQ(shown, 1u);
  game.StepSeconds(2.0);
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "2.5 s from the second claim, not the first";
  game.StepSeconds(0.7);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Each opening builds the list again: the rows never double and a counter that rose shows.
TEST_F(Achievements, EachOpeningReadsTheCountersAgain) {
  DataSaver::EnemyKills = 3;
  Open({Goal("A", {10}), Goal("B", {50})});
  EXPECT_EQ(Row("A")->progressText->text, "3/10");
  // The panel is left before the counter changes, so the new value can only show through the next
  // opening.
  Menu::instance->GoBack();
  DataSaver::EnemyKills = 12;
  Menu::instance->OpenAchievements();
  game.Step(1);
  // Two and not four: the rows of the first opening are gone or marked for destruction by now.
  EXPECT_EQ(Rows(), 2u);
  EXPECT_EQ(Row("A")->progressText->text, "10/10");
  EXPECT_TRUE(Row("A")->claimButton->interactable);
}

TEST(AchievementsContent, RefusesGoalsThatCanNeverShowProgress) {
  // Wraps the given fields into a document with one achievement. They are placed after a comma, so
  // body must not be empty.
  const auto entry = [](const std::string& body) {
    return R"({"version": 1, "achievements": [{"id": "A", "title": "t", "progressKey": "EnemyKillsString", )" + body +
           "}]}";
  };
  struct Case {
    std::string text;
    const char* error;
  };
  // In [10, 0] the 10 does not help, since the last step is the target. A repeated id is reported
  // at the later entry, /achievements/1/id.
  const Case cases[] = {
      {entry(R"("targetAmounts": [])"), "/achievements/0/targetAmounts: an achievement needs a target"},
      {entry(R"("targetAmounts": [10, 0])"), "/achievements/0/targetAmounts: the target (the last step) must be above 0"},
      {R"({"version": 1, "achievements": [{"id": "A", "title": "t", "progressKey": "Deaths", "targetAmounts": [1]}]})",
       "/achievements/0/progressKey: \"Deaths\" is not a counter"},
      {R"({"version": 1, "achievements": [{"id": "A", "title": "t", "progressKey": "HeadShotsString", "targetAmounts": [1]},
          {"id": "A", "title": "u", "progressKey": "HeadShotsString", "targetAmounts": [2]}]})",
       "/achievements/1/id: the id \"A\" is taken"},
  };
  for (const Case& c : cases) {
    const auto r = AchievementsLoader::Parse(c.text, "achievements.json");
    ASSERT_FALSE(r) << c.text;
    EXPECT_NE(r.errors.front().ToString().find(c.error), std::string::npos) << r.errors.front().ToString();
  }
  // The same wrapper with a good target loads, which shows that the refusals come from the fields
  // and not from the wrapper.
  EXPECT_TRUE(AchievementsLoader::Parse(entry(R"("targetAmounts": [5])"), "achievements.json"));
}

// A claim is kept in the save: the next start shows the goal claimed and pays nothing again.
TEST(AchievementsRun, AClaimIsKeptAfterARestart) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  // Fills the save through the program's own prefs command, one process for each value. The 10
  // kills just meet the FirstBlood target seen in the dump below, and cash starts at 0, so the
  // final amount is the reward alone.
  for (const char* kv : {"PPAcceptedString 1", "FirstSessionString 1", "currentLevelString 3", "GlobalLevelString 3",
                         "EnemyKillsString 10", "CashString 0"})
    ASSERT_EQ(RunGunvale(std::string("prefs set ") + kv + " --data-dir " + data).exitCode, 0) << kv;
  // The achievements opened long ago (their first-time lock counts from this moment, in 1997).
  ASSERT_EQ(RunGunvale("prefs set AchievementsStartTimeString 630000000000000000 --string --data-dir " + data).exitCode, 0);
  // Writes a script that waits for the menu button, opens the achievements, runs the extra steps
  // and dumps the state. extra is spliced in between two steps, so it is either empty or starts
  // with a comma.
  const auto script = [&](const std::string& name, const std::string& extra) {
    const auto file = dir.path() / (name + ".json");
    // The stream is a temporary, closed at the end of the statement, so the script is complete
    // before the program reads it. generic_string gives forward slashes, which need no escaping
    // inside JSON.
    std::ofstream(file) << R"({"steps": [{"waitFor": "OpenAchievementsButton", "timeout": 30},
      {"press": "OpenAchievementsButton"}, {"wait": 1})" + extra + R"(, {"dump": ")" +
                                (dir.path() / (name + "-dump.json")).generic_string() + R"("}]})";
    return file.string();
  };
  ASSERT_EQ(RunGunvale("--headless --data-dir " + data + " --script " +
                       script("first", R"(, {"press": "AchievementRow_FirstBlood/claimButton"}, {"wait": 0.5})"))
                .exitCode,
            0);
  // Shares only the data directory with the first run and presses no claim button, so a goal shown
  // as claimed must have come from the save.
  const ProcessResult again = RunGunvale("--headless --data-dir " + data + " --script " + script("second", ""));
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const auto dump = nlohmann::json::parse(ReadFile(dir.path() / "second-dump.json"));
  EXPECT_EQ(dump["menu"]["achievements"][0], nlohmann::json::parse(
                                                 R"({"id": "FirstBlood", "progress": 10, "target": 10, "claimed": true})"));
  // Read by one more process, from the save itself. A second payment of the same reward would make
  // it 1000.
  EXPECT_EQ(RunGunvale("prefs get CashString --data-dir " + data).out, "500\n") << "paid once, by the first run";
}

}  // namespace
}  // namespace gv::test
