#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "level/MountedMachineGun.hpp"
#include "level/FinalCutSceneScene.hpp"

namespace gv::test {
namespace {

// Steps until `done` holds, at most `seconds` of game time; false if it never does.
template <class Done>
bool StepUntil(ControllerScene& scene, double seconds, Done done) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) scene.tw.Step();
  return done();
}

// The level's victory, or at global level 6 its way from the weapon pop-up to the menu.
size_t Wins(const FinalCutSceneScene& s) { return s.levelEvents("victory").size() + s.levelEvents("menuAfterClaim").size(); }

// The final cut scene as a player plays it: the action once it is offered, the claim once the
// loot box has shown its items, and at global level 6 the claim and equip.
bool PlayFinalCutScene(FinalCutSceneScene& s) {
  if (!StepUntil(s.scene, 10, [&] { return !s.levelEvents("finalStop").empty(); })) return false;
  const bool chest = s.scene.level()->currentCoverPoint->lastCutSceneType == LastCutSceneType::OpenChestBox;
  const char* action = chest ? "OpenChestBoxButton" : "LastCutsceneButton";
  if (!s.StepUntilShown(action, 10)) return false;
  s.press(action);
  if (!s.StepUntilShown("claimButton", 20)) return false;
  s.press("claimButton");
  if (s.gh().GlobalcurrentLevelIndex == GameplayHandler::kClaimAndEquipLevel && s.StepUntilShown("ClaimAndEquipBtnOnWeaponReward", 3))
    s.press("ClaimAndEquipBtnOnWeaponReward");
  return true;
}

// Plays one level the way the soldier does: he runs the route by himself; at each stop, once he
// has taken cover, active opponents fall (through the level object's own count) until the stop is
// won, and he runs on 1.5 s later; a final cut-scene stop is played through to its reward. Every
// arrival must be traced with its stop's index, with the soldier on the stop. Returns the number
// of wins traced.
size_t PlayToTheEnd(FinalCutSceneScene& s) {
  ControllerScene& scene = s.scene;
  LevelsHandler* level = scene.level();
  CharacterActions* soldier = scene.player;
  auto won = [&] { return Wins(s) > 0; };
  const int stopCount = static_cast<int>(level->coverPoints.size());
  const bool finalCutScene = level->coverPoints.back()->currentcover == Cover::hasLastCutscene;
  for (int stopIndex = 0; stopIndex < stopCount - (finalCutScene ? 1 : 0); ++stopIndex) {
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
  if (finalCutScene && !PlayFinalCutScene(s)) return 0;
  StepUntil(scene, 10, won);
  return Wins(s);
}

TEST(ShippedLevels, TheSoldierRunsEveryFightingLevelFromStopToStopToOneVictory) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  const auto rewards =
      LevelRewardsLoader::Load(ContentCatalogue::DefaultDirectory() / LevelRewardsLoader::kRelativePath);
  ASSERT_TRUE(rewards.ok());
  const std::vector<LevelDef>& levels = catalogue.value->levels;
  for (int index = 1; index < ContentCatalogue::kLevelCount; ++index) {
    SCOPED_TRACE(index);
    FinalCutSceneScene s;
    s.scene.withServices = false;
    s.rewards = *rewards.value;
    DataSaver::currentLevel = index;
    DataSaver::GlobalLevels = index;
    s.Build(levels);
    // This scene has no dialogue box: end the opening cut scene as the box does when its line ends.
    if (s.scene.level()->hasStartingCutscene) s.scene.level()->NoCutsceneScenario();
    EXPECT_EQ(PlayToTheEnd(s), 1u);
    int needed = 0;
    for (const CoverPointDef& stop : levels[static_cast<size_t>(index)].coverPoints)
      if (stop.currentcover != Cover::hasLastCutscene) needed += stop.MaxEnemiesToDefeat;
    EXPECT_EQ(s.scene.level()->TotalDefeatedEnemies, needed);
    if (Wins(s) == s.levelEvents("victory").size()) {
      EXPECT_TRUE(s.scene.player->lastPlayerEliminated);
    }
    const auto stops = s.scene.tw.TraceOfKind("stop");
    EXPECT_EQ(stops.size(), 2 * levels[static_cast<size_t>(index)].coverPoints.size() - 1)
        << "every stop arrived at, every one but the last left";
  }
}

}  // namespace
}  // namespace gv::test
