// The launcher at the stops that hand it over: taken up on arrival, fired by releasing the aim,
// thrown away for a slot gun, and taken up again at a later launcher stop.
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/input/Screen.hpp"

namespace gv::test {
namespace {

CoverPointDef LauncherStop() {
  CoverPointDef stop = Stop(1, 1);
  stop.hasRPG = true;
  return stop;
}

// The launcher fired at the first launcher stop and thrown away while the soldier was still aimed
// out; at the second one it is drawn again and no rocket leaves it without a touch. The swap away
// from the launcher once left its fire request set on the hidden launcher, and the rocket flew
// (with its rocket camera's slow motion) about a second after the next launcher stop was reached.
TEST(LauncherStop, ALauncherDrawnAgainFiresNothingWithoutInput) {
  DataSaver::currentLevel = 16;
  DataSaver::GlobalLevels = 16;
  ControllerScene scene;
  LevelDef level = Level({LauncherStop(), LauncherStop()});
  for (CoverPointDef& stop : level.coverPoints) stop.PlacedRPGPosition = stop.position + Vector3(-0.8f, 0.1f, 0);
  scene.Build(level);
  CharacterActions* p = scene.player;
  GameplayHandler* gh = scene.gh;
  auto shots = [&] { return scene.tw.TraceOfKind("shot").size(); };

  ASSERT_TRUE(scene.ArriveAtStop());
  scene.tw.StepSeconds(1.5);  // the take-up
  ASSERT_EQ(p->currentWeapon.get(), p->RPG.get());
  p->RPG->crosshair = GameObject::Create("Aim")->transform();
  p->RPG->crosshair->SetPosition(Vector3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0));
  gh->AimInAimOut(true);
  scene.tw.StepSeconds(0.5);
  ASSERT_TRUE(p->isFiring);
  gh->AimInAimOut(false);
  scene.tw.StepSeconds(2);
  ASSERT_EQ(shots(), 1u);
  ASSERT_FALSE(p->RPG->gameObject()->activeSelf()) << "thrown away for a slot gun";

  ControllerScene::Defeat(scene.stop(0), 1);
  scene.tw.StepSeconds(2);  // the move delay
  ASSERT_TRUE(scene.ArriveAtStop());
  ASSERT_EQ(scene.level()->currentCoverPointIndex, 1);
  scene.tw.StepSeconds(4);  // drawn again, then left alone
  EXPECT_EQ(p->currentWeapon.get(), p->RPG.get());
  EXPECT_EQ(shots(), 1u) << "a rocket left the launcher without a touch";
  EXPECT_EQ(p->RPG->currentAmmo, 1);
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace gv::test
