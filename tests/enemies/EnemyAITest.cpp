#include <gtest/gtest.h>

#include "EnemyAIFixture.hpp"

namespace gv::test {
namespace {

using EnemyAIController = EnemyScene;

TEST_F(EnemyAIController, SetUpPicksTheWeaponAndStartsPatrolOrIdle) {
  EnemyParts idle = AddEnemy({.position = {0, 0, 0}, .covers = {{5, 0, 0}}});
  EnemyParts patrol = AddEnemy({.position = {3, 0, 3}, .patrols = {{-4, 0, -4}}, .canPatrol = true});
  EnemyParts unarmed = AddEnemy({.position = {6, 0, 6}, .armed = false});
  tw.Step();
  EXPECT_EQ(idle.state(), "Idle");
  EXPECT_EQ(patrol.state(), "Patrol");
  EXPECT_EQ(idle.ai->currentWeapon.get(), idle.weapon);
  EXPECT_TRUE(idle.weapon->gameObject()->activeSelf());
  ASSERT_TRUE(idle.weapon->weaponRigidbody);
  EXPECT_TRUE(idle.root->detachableWeapon == idle.weapon->weaponRigidbody);
  EXPECT_FALSE(unarmed.ai->currentWeapon);
  EXPECT_EQ(patrol.agent->speed, patrol.ai->walkSpeed);
  EXPECT_TRUE(idle.animator->GetBool("Idle"));
}

// Of two weapons each enemy picks one at random, activates it alone and hands it to the randomiser.
TEST_F(EnemyAIController, WeaponPickCoversEveryCandidate) {
  int picked[2] = {0, 0};
  for (int i = 0; i < 16; ++i) {
    EnemyParts e = AddEnemy({.position = {static_cast<float>(i) - 8, 0, 0}});
    GameObject* second = GameObject::Create("Gun2", e.object()->transform(), false);
    auto* other = second->AddComponent<HandWeapon>();
    other->weaponRigidbody = second->AddComponent<Rigidbody>();
    e.ai->availableWeapons.emplace_back(other);
    tw.Step();
    const int index = e.ai->currentWeapon.get() == other ? 1 : 0;
    ++picked[index];
    EXPECT_TRUE(e.ai->currentWeapon->gameObject()->activeSelf());
    EXPECT_NE(e.weapon->gameObject()->activeSelf(), other->gameObject()->activeSelf());
    EXPECT_TRUE(e.root->detachableWeapon == e.ai->currentWeapon->weaponRigidbody);
  }
  EXPECT_GT(picked[0], 0);
  EXPECT_GT(picked[1], 0);
}

// Every active enemy reacts in the frame of the first shot whatever it does; one activated later
// reacts in its own first frame; only the first shocked enemy raises the hub's flag.
TEST_F(EnemyAIController, FirstShotShocksEveryActiveEnemyInOneFrame) {
  EnemyParts idle = AddEnemy({.position = {0, 0, 0}, .covers = {{5, 0, 0}}});
  EnemyParts patrol =
      AddEnemy({.position = {3, 0, 3}, .patrols = {{-4, 0, -4}, {8, 0, -4}}, .canPatrol = true});
  EnemyParts late = AddEnemy({.position = {-6, 0, 0}, .covers = {{-8, 0, 0}}, .active = false});
  tw.Step(30);
  EXPECT_FALSE(hub->onceEnemiesShocked);
  Fire();
  tw.Step();
  EXPECT_EQ(idle.state(), "Shocked");
  EXPECT_EQ(patrol.state(), "Shocked");
  EXPECT_TRUE(idle.ai->enemyAlerted && patrol.ai->enemyAlerted);
  EXPECT_TRUE(hub->onceEnemiesShocked);
  EXPECT_TRUE(patrol.agent->isStopped);

  tw.Step(5);
  late.object()->SetActive(true);
  tw.Step();
  EXPECT_EQ(late.state(), "Shocked") << "an enemy let in after the first shot reacts at once";
}

// Each enemy reacts once: after the shocked clip it goes on to the alert and is never shocked again.
TEST_F(EnemyAIController, ShockedOnceThenAlerted) {
  EnemyParts e = AddEnemy({.position = {0, 0, 0}, .covers = {{5, 0, 0}}});
  tw.Step();
  Fire();
  tw.Step();
  ASSERT_EQ(e.state(), "Shocked");
  ASSERT_TRUE(StepUntil([&] { return e.state() == "Alerted"; }, 2));
  EXPECT_TRUE(e.animator->GetBool("isAlert"));
  tw.Step(10);
  EXPECT_NE(e.state(), "Shocked");
}

struct CoverCase {
  const char* name;
  std::vector<int> order;  // indices into the marker pool; -1 is an empty entry
  int exclude;             // index into the pool, or -1
  int expected;            // index into the pool, or -1 for none
};

TEST_F(EnemyAIController, FindClosestCoverTable) {
  EnemyParts e = AddEnemy({.position = {0, 0, 0}});
  // Pool: two at 4 m (ties), one at 2 m, one at 9 m.
  std::vector<Transform*> pool = {Marker("A", {4, 0, 0}), Marker("B", {0, 0, -4}), Marker("Near", {0, 0, 2}),
                                  Marker("Far", {9, 0, 0})};
  const CoverCase cases[] = {
      {"tie goes to the first listed", {0, 1}, -1, 0},
      {"tie in the other order", {1, 0}, -1, 1},
      {"nearest wins anywhere in the list", {3, 0, 2, 1}, -1, 2},
      {"empty entries are skipped", {-1, 3, -1}, -1, 3},
      {"the excluded marker is skipped", {2, 3}, 2, 3},
      {"only the excluded marker: none", {2}, 2, -1},
      {"no markers: none", {}, -1, -1},
      {"only empty entries: none", {-1, -1}, -1, -1},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    e.ai->coverPoints.clear();
    for (int i : c.order) e.ai->coverPoints.emplace_back(i < 0 ? nullptr : pool[static_cast<size_t>(i)]);
    const Transform* exclude = c.exclude < 0 ? nullptr : pool[static_cast<size_t>(c.exclude)];
    const Transform* want = c.expected < 0 ? nullptr : pool[static_cast<size_t>(c.expected)];
    EXPECT_EQ(e.ai->FindClosestCover(exclude), want);
  }
}

// The decision happens only below half health and at most once per 10 s, however often asked.
TEST_F(EnemyAIController, GrenadeDecisionGate) {
  EnemyParts e = AddEnemy({.position = {0, 0, 0}, .covers = {{0, 0, 0}}});
  IntoCombat(e);
  e.health->health = 50;  // exactly half is not below it
  e.ai->TryThrowGrenade();
  EXPECT_EQ(e.state(), "Combat");

  e.health->health = 49;
  const float now = Time::time();
  e.ai->TryThrowGrenade();
  EXPECT_EQ(e.state(), "GrenadeThrow");
  EXPECT_FLOAT_EQ(e.ai->nextGrenadeTime, now + 10);
  EXPECT_TRUE(e.agent->isStopped);
  EXPECT_TRUE(e.animator->GetBool("ThrowGrenade"));
  EXPECT_FLOAT_EQ(e.animator->GetLayerWeight(5), 1);

  e.ai->ChangeState(e.ai->combatState.get());  // the throw's return to combat
  tw.StepSeconds(9.5);
  e.ai->TryThrowGrenade();
  EXPECT_EQ(e.state(), "Combat") << "still inside the 10 s cool-down";
  tw.StepSeconds(0.6);
  e.ai->TryThrowGrenade();
  EXPECT_EQ(e.state(), "GrenadeThrow");
}

// After a reload that leads to no cover switch, a hurt enemy of a root that allows it throws; a
// healthy one or one whose root forbids it fires on.
TEST_F(EnemyAIController, ReloadWithoutSwitchConsidersAGrenade) {
  struct Case {
    const char* name;
    bool canThrow;
    float health;
    const char* after;
  };
  const Case cases[] = {{"hurt and allowed", true, 30, "GrenadeThrow"},
                        {"healthy", true, 80, "Combat"},
                        {"not allowed", false, 30, "Combat"}};
  float x = -15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    soldier->ShotFired = false;
    EnemyParts e = AddEnemy({.position = {x, 0, 0}, .covers = {{x, 0, 0}, {x + 4, 0, 0}}});
    x += 12;
    e.root->canThrowGrenade = c.canThrow;
    IntoCombat(e);
    e.health->health = c.health;
    auto* combat = static_cast<EnemyCombatState*>(e.ai->combatState.get());
    combat->clipsBeforeSwitch = 2;
    e.weapon->isReloading = true;
    tw.Step(3);
    EXPECT_TRUE(combat->waitingToSwitch);
    e.weapon->FinishOneReload();
    tw.Step(2);
    EXPECT_EQ(e.state(), c.after);
    EXPECT_FALSE(combat->waitingToSwitch);
    GameObject::Destroy(e.object());
    tw.Step();
  }
}

// Death stops the routines without any Exit, switches the agent off, and the corpse's step does
// nothing again, the first shot included.
TEST_F(EnemyAIController, DeadEnemyStepDoesNothing) {
  EnemyParts e = AddEnemy({.position = {0, 0, 0}, .patrols = {{0, 0, 0}, {6, 0, 0}}, .canPatrol = true});
  tw.Step(5);
  auto* patrol = static_cast<EnemyPatrolState*>(e.ai->patrolState.get());
  ASSERT_TRUE(patrol->isWaiting);
  e.ai->ExitCurrentStateOnDeath();
  EXPECT_EQ(e.state(), "None");
  EXPECT_FALSE(e.agent->enabled());
  EXPECT_TRUE(e.agent->isStopped);
  EXPECT_TRUE(e.animator->GetBool("Idle")) << "no Exit ran";
  Fire();
  tw.StepSeconds(5);
  EXPECT_EQ(e.state(), "None");
  EXPECT_EQ(patrol->currentPointIndex, 0) << "the pause routine was stopped";
  EXPECT_TRUE(patrol->isWaiting);
  EXPECT_NEAR(FlatDistance(e.position(), {0, 0, 0}), 0, 1e-3f);
}

// Faults mended: an empty first cover entry at idle, a patrol with no markers, an unarmed enemy in
// combat. None of them fails; the unarmed one turns to the soldier and waits without firing.
TEST_F(EnemyAIController, MissingPartsAreTolerated) {
  EnemyParts idle = AddEnemy({.position = {0, 0, 0}});
  idle.ai->coverPoints = {nullptr, Marker("Cover", {4, 0, 0})};
  EnemyParts patrol = AddEnemy({.position = {5, 0, 5}, .canPatrol = true});
  EnemyParts unarmed = AddEnemy({.position = {-5, 0, 0}, .covers = {{-5, 0, 0}}, .armed = false});
  tw.Step(10);
  EXPECT_EQ(idle.state(), "Idle");
  EXPECT_EQ(patrol.state(), "Patrol");
  EXPECT_NEAR(FlatDistance(patrol.position(), {5, 0, 5}), 0, 1e-3f);
  Fire();
  ASSERT_TRUE(StepUntil([&] { return unarmed.state() == "Combat" && unarmed.ai->facingPlayer; }, 10));
  tw.StepSeconds(2);
  EXPECT_EQ(unarmed.state(), "Combat");
  EXPECT_EQ(unarmed.ai->shotAttempts(), 0);
  EXPECT_LT(AngleToSoldier(unarmed), 5);
}

}  // namespace
}  // namespace gv::test
