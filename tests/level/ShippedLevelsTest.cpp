#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "level/MountedMachineGun.hpp"

namespace gv::test {
namespace {

// Steps until `done` holds, at most `seconds` of game time; false if it never does.
template <class Done>
bool StepUntil(ControllerScene& scene, double seconds, Done done) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) scene.tw.Step();
  return done();
}

// Plays one level the way the soldier does: he runs the route by himself; at each stop, once he
// has taken cover, active opponents fall (through the level object's own count) until the stop is
// won, and he runs on 1.5 s later. Every arrival must be traced with its stop's index, with the
// soldier on the stop. Returns the number of victories traced.
size_t PlayToTheEnd(ControllerScene& scene) {
  LevelsHandler* level = scene.level();
  CharacterActions* soldier = scene.player;
  auto won = [&] { return !scene.tw.TraceOfKind("level").empty(); };
  for (int stopIndex = 0; stopIndex < static_cast<int>(level->coverPoints.size()); ++stopIndex) {
    SCOPED_TRACE(stopIndex);
    if (!StepUntil(scene, 120, [&] { return soldier->isInCover; })) return 0;  // never got there
    const auto stops = scene.tw.TraceOfKind("stop");
    EXPECT_EQ(stops.back()["event"], "arrive");
    EXPECT_EQ(stops.back()["index"], stopIndex);
    EXPECT_EQ(level->currentCoverPointIndex, stopIndex);
    CoverPoint* stop = level->currentCoverPoint;
    EXPECT_LT(Vector3::Distance(soldier->transform()->position(), stop->transform()->position()), 0.1f);
    while (!level->currentStopCleared() && !ControllerScene::ActiveEnemies(stop).empty())
      ControllerScene::Defeat(stop, 1);
    // A vehicle stop's guns fall to the launcher's rockets; the slow motion of each stretches
    // the move delay.
    for (const Handle<Transform>& opponent : std::vector<Handle<Transform>>(stop->Enemies))
      if (auto* gun = opponent ? opponent->GetComponent<MountedMachineGun>() : nullptr) gun->DestroyPickp();
    if (!level->currentStopCleared()) return 0;  // a stop that cannot be won
    if (!StepUntil(scene, 6, [&] { return !soldier->isInCover || won(); })) return 0;
  }
  StepUntil(scene, 3, won);
  return scene.tw.TraceOfKind("level").size();
}

TEST(ShippedLevels, TheSoldierRunsEveryFightingLevelFromStopToStopToOneVictory) {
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
    const auto stops = scene.tw.TraceOfKind("stop");
    EXPECT_EQ(stops.size(), 2 * levels[static_cast<size_t>(index)].coverPoints.size() - 1)
        << "every stop arrived at, every one but the last left";
  }
}

}  // namespace
}  // namespace gv::test
