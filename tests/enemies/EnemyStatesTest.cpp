#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyAIFixture.hpp"

namespace gv::test {
namespace {

using EnemyStates = EnemyScene;

// A, B, C, A: each marker is reached, the enemy stands 3 s there, turns in place to the next
// marker before it walks on, and the animation follows walking and standing.
TEST_F(EnemyStates, PatrolWalksTheMarkersInOrderWithPausesAndTurns) {
  const std::vector<Vector3> markers = {{-6, 0, -6}, {6, 0, -6}, {6, 0, 6}};
  EnemyParts e = AddEnemy({.position = {0, 0, 0}, .patrols = markers, .canPatrol = true});
  tw.Step();
  auto* patrol = static_cast<EnemyPatrolState*>(e.ai->patrolState.get());
  EXPECT_LT(FlatDistance(e.position(), markers[0]), 0.05f) << "the tour starts on the first marker";

  std::vector<int> visited;
  bool wasWaiting = false;
  double pauseStart = 0;
  bool sawWalking = false;
  for (int frame = 0; frame < 60 * 40 && visited.size() < 4; ++frame) {
    tw.Step();
    const bool waiting = patrol->isWaiting;
    if (!wasWaiting && waiting) {
      pauseStart = Time::time();
      int nearest = 0;
      for (int i = 1; i < 3; ++i)
        if (FlatDistance(e.position(), markers[static_cast<size_t>(i)]) <
            FlatDistance(e.position(), markers[static_cast<size_t>(nearest)]))
          nearest = i;
      EXPECT_LT(FlatDistance(e.position(), markers[static_cast<size_t>(nearest)]), 0.3f);
      visited.push_back(nearest);
      EXPECT_TRUE(e.animator->GetBool("Idle"));
      EXPECT_FALSE(e.animator->GetBool("IsPatrolling"));
    }
    if (wasWaiting && !waiting) {
      EXPECT_GE(Time::time() - pauseStart, 3.0 - 1e-3) << "the pause lasts 3 s and the turn";
      Vector3 toNext = markers[static_cast<size_t>(patrol->currentPointIndex)] - e.position();
      toNext.y = 0;
      EXPECT_LT(Vector3::Angle(e.ai->transform()->forward(), toNext), 1.5f) << "turned before walking";
    }
    if (!waiting && e.animator->GetBool("IsPatrolling")) {
      sawWalking = true;
      EXPECT_FALSE(e.animator->GetBool("Idle"));
    }
    wasWaiting = waiting;
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_TRUE(sawWalking);
}

// The whole alarm: frozen while shocked, a run at runSpeed to the nearest cover, a stop within
// 0.5 m, the aiming pose, the turn to the soldier, and only then the first shot.
TEST_F(EnemyStates, AlarmPathEndsInTheFirstShotOnlyWhenFacingTheSoldier) {
  EnemyParts e = AddEnemy({.position = {0, 0, 0}, .covers = {{-8, 0, -8}, {8, 0, -2}, {0, 0, -14}},
                           .patrols = {{0, 0, 0}, {0, 0, 5}}, .canPatrol = true});
  e.ai->runSpeed = 5;
  e.ai->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
  tw.Step(60);  // walking its patrol
  Fire();
  tw.Step();
  ASSERT_EQ(e.state(), "Shocked");
  const Vector3 frozenAt = e.position();
  std::vector<std::string> states;
  float fastest = 0;  // m/s
  bool aimedBeforeShot = false;
  for (int frame = 0; frame < 60 * 15 && e.ai->shotAttempts() == 0; ++frame) {
    const Vector3 before = e.position();
    const bool aimIdle = e.animator->GetBool("AimIdle");
    const bool facing = e.ai->facingPlayer;
    tw.Step();
    if (states.empty() || states.back() != e.state()) states.push_back(e.state());
    if (e.state() == "Shocked") {
      EXPECT_LT(FlatDistance(e.position(), frozenAt), 1e-3f) << "frozen";
    }
    fastest = std::max(fastest, FlatDistance(before, e.position()) * 60);
    if (e.ai->shotAttempts() > 0) {
      aimedBeforeShot = aimIdle && facing;
      EXPECT_LT(AngleToSoldier(e), 5);
    }
  }
  ASSERT_GT(e.ai->shotAttempts(), 0) << "never fired";
  EXPECT_EQ(states, (std::vector<std::string>{"Shocked", "Alerted", "Combat"}));
  EXPECT_TRUE(aimedBeforeShot) << "fired before aiming at its cover and facing the soldier";
  EXPECT_NEAR(fastest, 5, 0.3f) << "runs at runSpeed";
  EXPECT_LT(FlatDistance(e.position(), {8, 0, -2}), 1) << "at its nearest cover";
  EXPECT_EQ(e.agent->speed, 5);
  EXPECT_TRUE(e.agent->isStopped);
  EXPECT_FALSE(e.agent->updatePosition);
  EXPECT_FALSE(e.animator->applyRootMotion);
}

// While the alerted state runs to cover it stops within 0.5 m and takes the aiming pose there.
TEST_F(EnemyStates, AlertedStopsWithinReachOfItsCover) {
  EnemyParts e = AddEnemy({.position = {0, 0, 0}, .covers = {{10, 0, 0}}});
  tw.Step();
  Fire();
  auto* alerted = static_cast<EnemyAlertedState*>(e.ai->alertedState.get());
  ASSERT_TRUE(StepUntil([&] { return alerted->reachedCover; }, 10));
  EXPECT_EQ(e.state(), "Alerted");
  EXPECT_LE(FlatDistance(e.position(), {10, 0, 0}), 0.5f);
  EXPECT_TRUE(e.agent->isStopped);
  EXPECT_TRUE(e.animator->GetBool("AimIdle"));
  EXPECT_EQ(e.ai->shotAttempts(), 0);
}

// After a reload at cover A: with clipsBeforeSwitch 1 every reload moves it to B; with 2 only
// every second one. With a single marker the search finds none and the enemy re-enters the alert
// as at first, runs to the same marker and fights from it again.
TEST_F(EnemyStates, CoverSwitchAfterReloads) {
  struct Case {
    const char* name;
    int clipsBeforeSwitch;
    bool secondMarker;
    std::vector<bool> switchesAfterReload;  // one per reload
  };
  const Case cases[] = {{"every reload", 1, true, {true}},
                        {"every second reload", 2, true, {false, true}},
                        {"single marker", 1, false, {false}}};
  float x = -14;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    soldier->ShotFired = false;
    const Vector3 a{x, 0, 0};
    const Vector3 b{x + 6, 0, 0};
    x += 12;
    std::vector<Vector3> covers = {a};
    if (c.secondMarker) covers.push_back(b);
    EnemyParts e = AddEnemy({.position = a, .covers = covers});
    IntoCombat(e);
    auto* combat = static_cast<EnemyCombatState*>(e.ai->combatState.get());
    combat->clipsBeforeSwitch = c.clipsBeforeSwitch;
    for (bool switches : c.switchesAfterReload) {
      const int shotsBefore = e.ai->shotAttempts();
      e.weapon->isReloading = true;
      tw.Step(3);
      EXPECT_EQ(e.ai->shotAttempts(), shotsBefore) << "no shot while reloading";
      e.weapon->FinishOneReload();
      tw.Step();
      if (switches) {
        EXPECT_EQ(e.state(), "Alerted");
        EXPECT_EQ(e.weapon->clipsFired, 0);
        ASSERT_TRUE(StepUntil([&] { return e.state() == "Combat" && e.ai->facingPlayer; }, 10));
        EXPECT_EQ(combat->currentCoverPoint.get(), e.ai->coverPoints[1].get());
        EXPECT_LT(FlatDistance(e.position(), b), 1);
        EXPECT_FALSE(e.ai->temporaryCombatCover);
      } else if (!c.secondMarker) {
        EXPECT_EQ(e.state(), "Alerted") << "back to the alert as at first";
        ASSERT_TRUE(StepUntil([&] { return e.state() == "Combat" && e.ai->facingPlayer; }, 10));
        EXPECT_LT(FlatDistance(e.position(), a), 1);
      } else {
        tw.Step();
        EXPECT_EQ(e.state(), "Combat");
        EXPECT_EQ(e.weapon->clipsFired, 1);
        EXPECT_GT(e.ai->shotAttempts(), shotsBefore) << "fires on after the reload";
      }
    }
    GameObject::Destroy(e.object());
    tw.Step();
  }
}

// A first alert after a cover switch is a first alert again: it does not take the switch's
// arrival shortcut into combat but turns, runs and faces the soldier from its marker.
TEST_F(EnemyStates, FirstAlertAfterASwitchForgetsTheSwitch) {
  EnemyParts e = AddEnemy({.position = {0, 0, 0}, .covers = {{0, 0, 0}, {6, 0, 0}}});
  IntoCombat(e);
  auto* combat = static_cast<EnemyCombatState*>(e.ai->combatState.get());
  auto* alerted = static_cast<EnemyAlertedState*>(e.ai->alertedState.get());
  combat->clipsBeforeSwitch = 1;
  e.weapon->isReloading = true;
  tw.Step(2);
  e.weapon->FinishOneReload();
  tw.Step();
  ASSERT_TRUE(alerted->isCoverSwitchFromCombat);
  ASSERT_TRUE(StepUntil([&] { return e.state() == "Combat" && e.ai->facingPlayer; }, 10));

  e.ai->coverPoints.erase(e.ai->coverPoints.begin());  // only the marker it holds is left
  combat->clipsBeforeSwitch = 1;
  e.weapon->isReloading = true;
  tw.Step(2);
  e.weapon->FinishOneReload();
  tw.Step();
  EXPECT_EQ(e.state(), "Alerted");
  EXPECT_FALSE(alerted->isCoverSwitchFromCombat);
  EXPECT_FALSE(e.ai->facingPlayer);
  ASSERT_TRUE(StepUntil([&] { return e.state() == "Combat" && e.ai->facingPlayer; }, 10));
  EXPECT_TRUE(alerted->reachedCover) << "reached its marker the first-alert way";
}

// The second music starts with the first alert while the level is being fought, and not once it
// is won, while the soldier is down, or after a revive.
TEST_F(EnemyStates, FirstAlertStartsTheSecondMusicOnlyWhileFighting) {
  struct Case {
    const char* name;
    void (*setUp)(CharacterActions&, GameplayHandler&);
    bool plays;
  };
  const Case cases[] = {
      {"fighting", [](CharacterActions&, GameplayHandler&) {}, true},
      {"route won", [](CharacterActions& s, GameplayHandler&) { s.lastPlayerEliminated = true; }, false},
      {"soldier down", [](CharacterActions& s, GameplayHandler&) { s.isAlive = false; }, false},
      {"after a revive", [](CharacterActions&, GameplayHandler& h) { h.IncreaseReviveUsed(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    soldier->ShotFired = false;
    soldier->isAlive = true;
    soldier->lastPlayerEliminated = false;
    handler->totalReviveCount = 0;
    music->Stop();
    EnemyParts e = AddEnemy({.position = {0, 0, 0}, .covers = {{4, 0, 0}}});
    tw.Step();
    c.setUp(*soldier, *handler);
    Fire();
    ASSERT_TRUE(StepUntil([&] { return e.state() == "Alerted"; }, 2));
    EXPECT_EQ(music->isPlaying(), c.plays);
    GameObject::Destroy(e.object());
    tw.Step();
  }
}

// A later enemy's alert leaves the track playing on: a restart would keep a 1 s clip sounding
// 1 s past the second alert.
TEST_F(EnemyStates, LaterAlertsDoNotRestartTheSecondMusic) {
  music->clip = AudioClip::Silent("second", 1.0);
  EnemyParts first = AddEnemy({.position = {0, 0, 0}, .covers = {{4, 0, 0}}});
  EnemyParts later = AddEnemy({.position = {-6, 0, 0}, .covers = {{-8, 0, 0}}, .active = false});
  tw.Step();
  Fire();
  ASSERT_TRUE(StepUntil([&] { return first.state() == "Alerted"; }, 2));
  ASSERT_TRUE(music->isPlaying());
  later.object()->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return later.state() == "Alerted"; }, 2));
  tw.StepSeconds(0.6);
  EXPECT_FALSE(music->isPlaying()) << "restarted by the second alert";
}

}  // namespace
}  // namespace gv::test
