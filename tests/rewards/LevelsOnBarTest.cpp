/*
 * Exercises the mission progress bar of the result screen: its row of icons and arrows, the timed
 * fill, and the marker that appears afterwards. A scene sets the global level and the controller's
 * level index, builds the shipped screen and shows the results. EnableLevelsBar then spawns the
 * row and starts the fill, and stepping the world brings it to its target. The tests cover several
 * missions, a second build over the first, and a bar stripped of its icon data and fill image.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.hpp"
#include "platform/prefs/Prefs.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/GameplayVictoryBarLevelDetail.hpp"
#include "rewards/LevelsOnBar.hpp"
#include "rewards/RewardScreen.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The shipped result screen on a controller that never wakes: the bar only reads its level index.
struct ProgressBarScene {
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  RewardScreen screen;
  GameplayHandler* gh = nullptr;
  LevelsOnBar* bar = nullptr;

  // The order matters. The store is installed before the first DataSaver write, the level index is
  // set before anything is built, and the bar pointer is read after BuildInto, when the controller
  // has been wired.
  ProgressBarScene(int globalLevel, int levelIndex) {
    Prefs::Install(store.get());
    DataSaver::GlobalLevels = globalLevel;
    gh = GameObject::Create("GameplayHandler", nullptr, false)->AddComponent<GameplayHandler>();
    gh->currentLevelIndex = levelIndex;
    screen.BuildInto(*gh);
    bar = gh->levelsOnBar;
    screen.ShowResults();
  }
  // Runs before the members are destroyed, so Prefs lets go of the store while it still exists.
  ~ProgressBarScene() { Prefs::Install(nullptr); }

  // The marker is the first child of its arrow, so a change to the arrow template's child order
  // breaks this lookup.
  GameObject* marker(size_t arrow) const {
    return bar->spawnedLevelArrows[arrow]->gameObject()->transform()->GetChild(0)->gameObject();
  }
};

TEST(LevelsOnBar, BuildsTheMissionRowAndRunsTheFillToTheWonLevel) {
  struct Row {
    int global, levelIndex;
    int mission, icons, currentLevel;
    float fill;
    int marker;  // -1: none
  };
  // Worked through for level 12: mission 2 covers levels 11 to 13, so the row has 3 icons and the
  // level is its 2nd. The fill ends at (2 - 1) / (3 - 1) = 0.5, and the marker sits on arrow 1,
  // counted from 0. In the row for level 20 the mission's last level is won, 7 of 7, so the bar is
  // full and no marker is expected.
  const Row rows[] = {
      {12, 12, 2, 3, 2, 0.5f, 1},
      {7, 7, 1, 4, 1, 0.0f, 0},
      {20, 20, 3, 7, 7, 1.0f, -1},
      {40, 5, 6, 6, 5, 0.8f, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "global " << r.global << " index " << r.levelIndex);
    ProgressBarScene s(r.global, r.levelIndex);
    ASSERT_NE(s.bar, nullptr);
    s.bar->EnableLevelsBar();
    EXPECT_EQ(s.bar->currentMission, r.mission);
    EXPECT_EQ(s.bar->totalLevels, r.icons);
    EXPECT_EQ(s.bar->currentLevel, r.currentLevel);
    ASSERT_EQ(s.bar->spawnedLevelIcons.size(), static_cast<size_t>(r.icons));
    ASSERT_EQ(s.bar->spawnedLevelArrows.size(), static_cast<size_t>(r.icons));
    EXPECT_TRUE(s.bar->progressSound->isPlaying());

    // The arrows turn at once; the icons carry the mission's sprites, the last one its name.
    const LevelIconsDataGameplayVictoryBar& mission = *s.screen.bars.missions[static_cast<size_t>(r.mission)];
    for (size_t i = 0; i < static_cast<size_t>(r.icons); ++i) {
      // Arrow indices start at 0 and currentLevel at 1: with currentLevel 2, arrows 0 and 1 are
      // green and arrow 2 is grey.
      const bool green = static_cast<int>(i) < r.currentLevel;
      EXPECT_EQ(SpriteLook::Of(*s.bar->spawnedLevelArrows[i]), green ? s.bar->arrowGreenSprite : s.bar->arrowGreySprite)
          << "arrow " << i;
      const GameplayVictoryBarLevelDetail* icon = s.bar->spawnedLevelIcons[i];
      // A row can hold more icons than the mission has sprites. The surplus icons have no sprite
      // to compare with, and in that case the name on the last icon is expected to be empty.
      if (i < mission.levelIcons.size()) {
        EXPECT_EQ(icon->Icon->sprite, mission.levelIcons[i]) << "icon " << i;
      }
      EXPECT_EQ(static_cast<bool>(icon->Name), i + 1 == static_cast<size_t>(r.icons)) << "icon " << i;
    }
    const GameplayVictoryBarLevelDetail* last = s.bar->spawnedLevelIcons.back();
    EXPECT_EQ(last->Name->text, static_cast<size_t>(r.icons) <= mission.levelIcons.size() ? mission.Name : "");
    EXPECT_NE(s.bar->arrowGreenSprite, s.bar->arrowGreySprite);  // the two looks differ on screen

    s.tw.StepSeconds(0.5);
    // This bites in the row for level 7, whose marker belongs on arrow 0. Its fill target is 0,
    // yet the marker still has to wait until the fill time is over.
    EXPECT_FALSE(s.marker(0)->activeSelf());  // not before the fill has run
    // Now 1.1 s in all: the fill has reached its target, the marker is placed and the sound has
    // ended.
    s.tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(s.bar->fillBar->fillAmount(), r.fill);
    for (size_t i = 0; i < static_cast<size_t>(r.icons); ++i)
      EXPECT_EQ(s.marker(i)->activeSelf(), static_cast<int>(i) == r.marker) << "marker " << i;
    EXPECT_FALSE(s.bar->progressSound->isPlaying());
  }
}

TEST(LevelsOnBar, ARebuiltRowReplacesTheOldOneAndTheIconsSpreadOverTheBar) {
  ProgressBarScene s(12, 12);
  s.bar->EnableLevelsBar();
  s.tw.Step();
  s.bar->EnableLevelsBar();
  // The children are counted a frame after the second build. Had the first row stayed, there would
  // be 12 instead of 6.
  s.tw.Step();
  Transform* row = s.bar->iconParent->gameObject()->transform();
  EXPECT_EQ(row->childCount(), 6);  // three icons and three arrows, the first row gone
  const Rect bar = s.bar->iconParent->ScreenRect();
  const Rect first = RectTransform::Require(s.bar->spawnedLevelIcons.front()->gameObject())->ScreenRect();
  const Rect last = RectTransform::Require(s.bar->spawnedLevelIcons.back()->gameObject())->ScreenRect();
  // The centres of the outer icons, not their edges, lie on the ends of the bar, so half an icon
  // sticks out on either side.
  EXPECT_NEAR(first.x + first.width / 2, bar.x, 0.5f);
  EXPECT_NEAR(last.x + last.width / 2, bar.xMax(), 0.5f);
  EXPECT_GT(last.y, first.y);  // the last icon sits higher, over its name
}

TEST(LevelsOnBar, WithoutIconDataOrFillTheRowKeepsItsTemplateLookAndNothingBreaks) {
  ProgressBarScene s(12, 12);
  // Taken away after the scene is built but before the bar is enabled. The row still gets 3 icons,
  // because its length comes from the level and not from the icon data.
  s.bar->missionIconDataArray.clear();
  s.bar->fillBar = nullptr;
  s.bar->EnableLevelsBar();
  s.tw.StepSeconds(1.5);
  ASSERT_EQ(s.bar->spawnedLevelIcons.size(), 3u);
  EXPECT_EQ(s.bar->spawnedLevelIcons[0]->Icon->sprite, "");
  EXPECT_EQ(s.bar->spawnedLevelIcons[2]->Name->text, "");
  // No fill bar: the arrows keep the grey look and no marker shows.
  EXPECT_EQ(SpriteLook::Of(*s.bar->spawnedLevelArrows[0]), s.bar->arrowGreySprite);
  // Arrow 1 is where level 12 would have its marker if there were a fill bar.
  EXPECT_FALSE(s.marker(1)->activeSelf());
  s.bar->UpdateCurrentLevelIcon();  // no data: nothing to put on the icon
}

}  // namespace
}  // namespace gv::test
