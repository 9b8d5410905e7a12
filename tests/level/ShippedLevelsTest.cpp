#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"

namespace gv::test {
namespace {

// Plays one level the way the route follower and the enemies' deaths will: on arrival at each
// later stop its enemies are made, then active opponents fall until the stop is won, and the
// soldier moves on 1.5 s later. Returns the number of victories traced.
size_t PlayToTheEnd(ControllerScene& scene) {
  LevelsHandler* level = scene.level();
  for (int guard = 0; guard < 64 && scene.tw.TraceOfKind("level").empty(); ++guard) {
    CoverPoint* stop = level->currentCoverPoint;
    if (level->currentCoverPointIndex > 0) stop->MakeNewEnemies();
    while (!level->currentStopCleared() && !ControllerScene::ActiveEnemies(stop).empty())
      ControllerScene::Defeat(stop, 1);
    if (!level->currentStopCleared()) return 0;  // a stop that cannot be won
    scene.tw.StepSeconds(1.6);
  }
  return scene.tw.TraceOfKind("level").size();
}

TEST(ShippedLevels, EveryFightingLevelCanBePlayedToOneVictory) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  const std::vector<LevelDef>& levels = catalogue.value->levels;
  for (int index = 1; index < ContentCatalogue::kLevelCount; ++index) {
    SCOPED_TRACE(index);
    ControllerScene scene;
    scene.withServices = false;
    DataSaver::currentLevel = index;
    DataSaver::GlobalLevels = index;
    scene.Build(levels);
    EXPECT_EQ(PlayToTheEnd(scene), 1u);
    int needed = 0;
    for (const CoverPointDef& stop : levels[static_cast<size_t>(index)].coverPoints)
      needed += stop.MaxEnemiesToDefeat;
    EXPECT_EQ(scene.level()->TotalDefeatedEnemies, needed);
    EXPECT_TRUE(scene.player->lastPlayerEliminated);
  }
}

}  // namespace
}  // namespace gv::test
