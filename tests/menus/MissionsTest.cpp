#include <gtest/gtest.h>

#include "level/GameContent.hpp"
#include "menus/LevelButtonController.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuRules.hpp"
#include "menus/MissionManager.hpp"
#include "menus/MissionScrollSnapper.hpp"
#include "menus/MissionUIManager.hpp"
#include "menus/content/MenuContent.hpp"
#include "menus/content/MissionsLoader.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Menu = MainMenuManagerScript;

TEST(MissionRules, TheMissionOfAGlobalLevel) {
  const std::pair<int, int> table[] = {{0, 0},  {6, 0},  {7, 1},  {10, 1}, {11, 2}, {13, 2}, {14, 3},
                                       {20, 3}, {21, 4}, {25, 4}, {26, 5}, {30, 5}, {31, 6}, {99, 6}};
  for (const auto& [global, mission] : table) EXPECT_EQ(MissionIndexForGlobalLevel(global), mission) << global;
}

// The menu as the way back from a level opens it, at the stored global level.
class Missions : public ::testing::Test {
 protected:
  void Load(int globalLevel, bool missionComplete = false) {
    DataSaver::GlobalLevels = globalLevel;
    DataSaver::comingFromGameplayAfterMissionComplete = missionComplete;
    DataSaver::isMissionCompleteScreenLevel = missionComplete;
    CreateServiceObjects();
    SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
    game.Step(3);
    manager = MissionManager::Instance.get();
    ASSERT_NE(manager, nullptr);
  }
  MissionUIManager* Card(int i) { return manager->allMissionsUIManager[static_cast<size_t>(i)].get(); }
  int Highlighted() {
    for (int i = 0; i < 7; ++i)
      if (Card(i)->missionHighlighter->activeSelf()) return i;
    return -1;
  }
  bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
  bool ClearedShown() { return Shown(manager->MissionClearedScreen); }

  GameWorld game;
  MissionManager* manager = nullptr;
};

TEST_F(Missions, TheCurrentMissionIsHighlightedWithItsLevelToPlayNext) {
  Load(9);
  EXPECT_EQ(manager->CurrentMission, 1);
  EXPECT_EQ(Highlighted(), 1);
  EXPECT_FALSE(ClearedShown());
  const auto& entries = Card(1)->levelButtons;
  EXPECT_TRUE(entries[0]->checkmark->activeSelf()) << "level 7 is done";
  EXPECT_FALSE(entries[0]->currentbutton->interactable);
  EXPECT_TRUE(entries[2]->highlighter->activeSelf()) << "level 9 is the next";
  EXPECT_TRUE(entries[2]->beating());
  EXPECT_TRUE(entries[3]->lockIcon->activeSelf()) << "level 10 is not reached yet";
}

// Dune Runner has four levels on seven entries: the three past them read "Locked", carry the lock
// and, like every entry not done, stay pressable. Its three arrows are all the card has.
TEST_F(Missions, EntriesPastAShortMissionAreLocked) {
  Load(9);
  MissionUIManager* card = Card(1);
  ASSERT_EQ(card->levelButtons.size(), 7u);
  for (size_t i = 4; i < 7; ++i) {
    EXPECT_EQ(card->levelButtons[i]->levelNameText->text, "Locked");
    EXPECT_TRUE(card->levelButtons[i]->lockIcon->activeSelf());
    EXPECT_TRUE(card->levelButtons[i]->currentbutton->interactable);
  }
  EXPECT_EQ(card->levelArrows.size(), 3u);
}

// The slider lights every arrow it passes, however far a frame of its tween jumps.
TEST_F(Missions, TheSliderLightsEveryArrowItPasses) {
  Load(25);
  MissionUIManager* card = Card(4);  // levels 21 to 25: four arrows
  for (auto& arrow : card->levelArrows) arrow->SetActive(false);
  card->sliderFillDuration = 0.05f;  // three frames: each jumps more than one level
  card->AnimateSliderAndArrows(25);
  game.StepSeconds(0.2);
  for (size_t k = 0; k < card->levelArrows.size(); ++k) EXPECT_TRUE(card->levelArrows[k]->activeSelf()) << k;
  EXPECT_FLOAT_EQ(card->progressSlider->value(), 25);
}

// Back from the level that made the global level 11: mission 1 shows cleared, 2.5 s later the
// new-mission notice, 2 s later mission 2 is the one highlighted. Below global level 7 the flag
// plays nothing.
TEST_F(Missions, TheWayBackFromAMissionsLastLevelPlaysTheClearedSequence) {
  Load(11, true);
  Menu* menu = Menu::instance.get();
  EXPECT_EQ(Highlighted(), 1);
  EXPECT_TRUE(ClearedShown());
  EXPECT_FALSE(DataSaver::comingFromGameplayAfterMissionComplete);
  game.StepSeconds(2.6);
  EXPECT_FALSE(ClearedShown());
  EXPECT_TRUE(Shown(menu->newMissionUnlockedScreen));
  game.StepSeconds(2.1);
  EXPECT_FALSE(Shown(menu->newMissionUnlockedScreen));
  EXPECT_EQ(Highlighted(), 2);
  EXPECT_EQ(manager->CurrentMission, 2);
  game.StepSeconds(0.5);
  EXPECT_FALSE(DataSaver::isMissionCompleteScreenLevel);
}

// The sequence ends by offering the calendar only for a start from the splash, but the calendar's
// own start has cleared that flag (it opens itself once a launch instead): the missions never open
// it a second time.
TEST_F(Missions, TheSequenceDoesNotOpenTheCalendarAgain) {
  DataSaver::isComingFromSplash = true;
  DataSaver::DailyRewardUnlocked = true;
  Load(11, true);
  EXPECT_FALSE(DataSaver::isComingFromSplash);
  game.StepSeconds(5.5);
  size_t calendars = 0;
  for (const auto& entry : Menu::instance->panelStack)
    calendars += entry.Panel && entry.Panel->name == "DailyRewardScreen";
  EXPECT_LE(calendars, 1u);
  EXPECT_EQ(Highlighted(), 2) << "the sequence ran";
}

TEST_F(Missions, NoClearedSequenceBeforeGlobalLevelSeven) {
  Load(5, true);
  EXPECT_FALSE(ClearedShown());
  game.StepSeconds(3);
  EXPECT_FALSE(Shown(Menu::instance->newMissionUnlockedScreen));
  EXPECT_EQ(Highlighted(), 0);
}

// A future mission names the mission to finish first; a finished one shows its stamp; the
// current one neither.
TEST_F(Missions, SelectingAMissionShowsWhatItIs) {
  Load(12);
  Menu* menu = Menu::instance.get();
  game.StepSeconds(1);  // the strip has come to the current mission: the next card shows beside it
  game.Press("MissionCard_3");
  EXPECT_EQ(Highlighted(), 3);
  EXPECT_TRUE(Shown(menu->CompleteMissionToUnlockScreen));
  EXPECT_EQ(menu->completeMissionToUnlockText->text, MenuContent::missions().missions[2].missionName);
  EXPECT_FALSE(ClearedShown());
  menu->ActivateCompleteMissionToUnlockScreen(false);
  manager->SelectMission(0);
  EXPECT_TRUE(ClearedShown());
  EXPECT_FALSE(Shown(menu->CompleteMissionToUnlockScreen));
  manager->SelectMission(2);
  EXPECT_FALSE(ClearedShown());
  EXPECT_FALSE(Shown(menu->CompleteMissionToUnlockScreen));
}

// Dragged by hand and left alone for 5 s, the strip goes back to the current mission.
TEST_F(Missions, TheStripReturnsToTheCurrentMissionWhenLeftAlone) {
  Load(9);
  game.StepSeconds(1);
  ScrollRect* view = manager->missionScrollSnapper->scrollRect.get();
  const float home = view->horizontalNormalizedPosition();
  manager->SelectMission(5);
  game.StepSeconds(1);
  Input::InjectDown(3, {960, 400});
  game.Step();
  Input::InjectUp(3);
  game.Step();
  EXPECT_NE(view->horizontalNormalizedPosition(), home);
  EXPECT_EQ(Highlighted(), 5);
  game.StepSeconds(5.6);
  EXPECT_NEAR(view->horizontalNormalizedPosition(), home, 0.01f);
  EXPECT_EQ(Highlighted(), 1);
}

TEST(MissionsContent, RefusesAStripThatDisagreesWithTheCampaign) {
  const auto mission = [](int first, int count) {
    std::string levels;
    for (int i = 0; i < count; ++i)
      levels += std::string(i ? "," : "") + R"({"levelName": "L", "requiredLevelIndex": )" + std::to_string(first + i) + "}";
    return R"({"missionName": "M", "levels": [)" + levels + "]}";
  };
  const auto file = [&](std::vector<std::pair<int, int>> missions) {
    std::string list;
    for (size_t i = 0; i < missions.size(); ++i)
      list += std::string(i ? "," : "") + mission(missions[i].first, missions[i].second);
    return R"({"version": 1, "missions": [)" + list + "]}";
  };
  const std::vector<int> returns = {7, 11, 14, 21, 26, 31};
  const std::vector<std::pair<int, int>> shipped = {{1, 6}, {7, 4}, {11, 3}, {14, 7}, {21, 5}, {26, 5}, {31, 5}};
  const auto shippedParse = MissionsLoader::Parse(file(shipped), "missions.json");
  ASSERT_TRUE(shippedParse);
  EXPECT_TRUE(MissionsLoader::CheckAgainstCampaign(*shippedParse.value, returns, "missions.json").empty());

  EXPECT_FALSE(MissionsLoader::Parse(file({{1, 6}, {7, 4}, {11, 3}, {14, 7}, {21, 5}, {26, 5}}), "m.json"))
      << "six missions";
  auto shifted = shipped;
  shifted[2] = {10, 4};  // starts in mission 1 by the table and ends at 14
  shifted[1] = {7, 3};
  const auto parsed = MissionsLoader::Parse(file(shifted), "missions.json");
  ASSERT_TRUE(parsed);
  const ContentErrors errors = MissionsLoader::CheckAgainstCampaign(*parsed.value, returns, "missions.json");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].ToString().find("/missions/1/levels: the mission ends at global level 10"), std::string::npos)
      << errors[0].ToString();
  EXPECT_NE(errors[1].ToString().find("/missions/2/levels/0/requiredLevelIndex: global level 10 belongs to mission 1"),
            std::string::npos)
      << errors[1].ToString();
  const auto gap = MissionsLoader::Parse(
      R"({"version": 1, "missions": [)" + std::string(R"({"missionName": "M", "levels": [{"levelName": "a", "requiredLevelIndex": 1}, {"levelName": "b", "requiredLevelIndex": 3}]})") +
          std::string(6, ' ') + "]}",
      "m.json");
  EXPECT_FALSE(gap);
}

}  // namespace
}  // namespace gv::test
