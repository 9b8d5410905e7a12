/*
 * Checks when the button pointers show by running a test world through game time and reading which
 * pointer objects are active. Each level row gets its own world, wired by hand: a controller
 * holding the global level index, the pointer manager, and the two objects it switches. A second
 * case leaves the controller unset and expects the grenade pointer to stay hidden.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/ButtonIndicatorManager.hpp"
#include "level/GameplayHandler.hpp"
#include "platform/core/Core.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Which pointers show at `at` seconds of game time, by global level: "G" grenade, "A" airstrike.
TEST(ButtonIndicatorManager, ThePointersCycleByGlobalLevel) {
  struct Sample {
    double at;
    const char* shown;
  };
  struct Row {
    int global;
    std::vector<Sample> samples;
  };
  // At level 5 the pointers alternate: grenade at 15.2 s, nothing at 20.2 s, airstrike at 35.3 s,
  // grenade again at 55.5 s. Level 3 repeats the grenade instead.
  const Row rows[] = {
      {0, {{10, ""}, {15.2, ""}, {40, ""}, {80, ""}}},
      {3, {{14.8, ""}, {15.2, "G"}, {19.8, "G"}, {20.2, ""}, {35.3, "G"}, {40.4, ""}}},
      {5, {{14.8, ""}, {15.2, "G"}, {20.2, ""}, {35.3, "A"}, {40.4, ""}, {55.5, "G"}, {75.7, "A"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.global);
    TestWorld tw;
    GameObject* controller = GameObject::Create("GameplayHandler", nullptr, false);
    auto* gh = controller->AddComponent<GameplayHandler>();
    gh->GlobalcurrentLevelIndex = r.global;
    auto* pointers = GameObject::Create("ButtonIndicatorManager")->AddComponent<ButtonIndicatorManager>();
    pointers->gameplayHandler = gh;
    GameObject* grenade = GameObject::Create("GrenadeButtonIndicator");
    GameObject* airstrike = GameObject::Create("AirstrikeButtonIndicator");
    pointers->GrenadeButtonIndicator = grenade;
    pointers->AirstrikeButtonIndicator = airstrike;
    tw.Step();
    EXPECT_FALSE(grenade->activeSelf()) << "hidden on the first frame";
    double now = 0;
    for (const Sample& s : r.samples) {
      // StepSeconds takes a duration, so samples must ascend: from 14.8 to 15.2 the world steps
      // 0.4 s.
      tw.StepSeconds(s.at - now);
      now = s.at;
      const std::string shown = std::string(grenade->activeSelf() ? "G" : "") + (airstrike->activeSelf() ? "A" : "");
      EXPECT_EQ(shown, s.shown) << "at " << s.at << " s";
    }
  }
}

TEST(ButtonIndicatorManager, WithoutAControllerNothingIsShown) {
  TestWorld tw;
  auto* pointers = GameObject::Create("ButtonIndicatorManager")->AddComponent<ButtonIndicatorManager>();
  GameObject* grenade = GameObject::Create("GrenadeButtonIndicator");
  pointers->GrenadeButtonIndicator = grenade;
  tw.StepSeconds(30);
  EXPECT_FALSE(grenade->activeSelf());
  EXPECT_FALSE(pointers->canShowGrenadeIndicator);
}

}  // namespace
}  // namespace gv::test
