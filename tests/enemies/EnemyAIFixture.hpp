#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyAlertedState.hpp"
#include "enemies/EnemyCombatState.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyPatrolState.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyWeaponBase.hpp"
#include "level/GameplayHandler.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Core.hpp"
#include "platform/nav/NavMeshAgent.hpp"
#include "platform/nav/NavMeshSystem.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "player/CharacterActions.hpp"
#include "support/FlatStop.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// A weapon whose reloads the test drives by hand: set isReloading, then count the clip and clear it.
class HandWeapon : public EnemyWeaponBase {
 public:
  void FinishOneReload() {
    ++clipsFired;
    isReloading = false;
  }

 protected:
  void Shoot() override {}
};

// The enemy's animation controller: the parameters the states drive, a 0.5 s shocked clip on the
// base layer that holds until the alert, and the six layers the enemy code addresses.
inline std::shared_ptr<const AnimatorControllerDef> EnemyController() {
  static const char* kText = R"({"version": 1,
    "parameters": [
      {"name": "Idle", "type": "bool"}, {"name": "IsPatrolling", "type": "bool"},
      {"name": "isAlert", "type": "bool"}, {"name": "AimIdle", "type": "bool"},
      {"name": "Shocked", "type": "bool"}, {"name": "ReloadWeapon", "type": "bool"},
      {"name": "ThrowGrenade", "type": "bool"},
      {"name": "Shoot", "type": "trigger"}, {"name": "ShootHeavy", "type": "trigger"},
      {"name": "BodyHit", "type": "trigger"}],
    "layers": [
      {"name": "Base", "defaultState": "Idle",
       "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Shocked", "length": 0.5},
                  {"name": "Alert", "length": 1, "loop": true}],
       "transitions": [
         {"from": "Idle", "to": "Shocked", "conditions": [{"parameter": "Shocked", "mode": "true"}]},
         {"from": "Shocked", "to": "Alert", "conditions": [{"parameter": "isAlert", "mode": "true"}]}]},
      {"name": "Shooting", "weight": 0, "states": [{"name": "Aim", "length": 1, "loop": true}]},
      {"name": "Hit", "weight": 0, "states": [{"name": "Hit", "length": 1, "loop": true}]},
      {"name": "Taunt", "weight": 0, "states": [{"name": "Taunt", "length": 1, "loop": true}]},
      {"name": "Spare", "weight": 0, "states": [{"name": "Spare", "length": 1, "loop": true}]},
      {"name": "Grenade", "weight": 0, "states": [{"name": "Throw", "length": 1, "loop": true}]}]})";
  auto result = AnimatorControllerLoader::LoadText(kText, "content/animators/enemy_test.json");
  if (!result) {
    for (const auto& e : result.errors) ADD_FAILURE() << e.ToString();
    return nullptr;
  }
  return std::make_shared<const AnimatorControllerDef>(std::move(*result.value));
}

struct EnemyParts {
  EnemyAI* ai = nullptr;
  NavMeshAgent* agent = nullptr;
  Animator* animator = nullptr;
  EnemyRandomizer* root = nullptr;
  EnemyHealth* health = nullptr;
  HandWeapon* weapon = nullptr;  // null for an enemy without one
  GameObject* object() const { return ai->gameObject(); }
  Vector3 position() const { return ai->transform()->position(); }
  std::string state() const { return ai->currentStateName(); }
};

struct EnemyOptions {
  Vector3 position{};
  std::vector<Vector3> covers{};
  std::vector<Vector3> patrols{};
  bool canPatrol = false;
  bool armed = true;
  bool active = true;
};

// A flat 40 x 40 m floor (top at y = 0) with its navigation mesh, the hub, the gameplay handler,
// the soldier and the music (FlatStop). Handler and soldier sit on inactive objects: only their
// fields are read.
class EnemyScene : public ::testing::Test {
 protected:
  Transform* Marker(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
  }

  EnemyParts AddEnemy(const EnemyOptions& o) {
    EnemyParts e;
    GameObject* go = GameObject::Create("Enemy", nullptr, o.active);
    go->transform()->SetPosition(o.position);
    e.root = go->AddComponent<EnemyRandomizer>();
    e.root->canPatrol = o.canPatrol;
    e.health = go->AddComponent<EnemyHealth>();
    e.agent = go->AddComponent<NavMeshAgent>();
    e.animator = go->AddComponent<Animator>();
    e.animator->SetController(EnemyController());
    go->AddComponent<EnemySounds>();
    e.ai = go->AddComponent<EnemyAI>();
    if (o.armed) {
      GameObject* gun = GameObject::Create("Gun", go->transform(), false);
      e.weapon = gun->AddComponent<HandWeapon>();
      e.weapon->weaponRigidbody = gun->AddComponent<Rigidbody>();
      e.ai->availableWeapons = {e.weapon};
    }
    int n = 0;
    for (Vector3 c : o.covers) e.ai->coverPoints.emplace_back(Marker("Cover" + std::to_string(n++), c));
    for (Vector3 p : o.patrols) e.ai->patrolPoints.emplace_back(Marker("Patrol" + std::to_string(n++), p));
    return e;
  }

  void Fire() { soldier->ShotFired = true; }

  // Steps until `done` holds, at most `seconds`; false when it never did.
  template <typename F>
  bool StepUntil(F done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      tw.Step();
    }
    return done();
  }

  // Brings an armed enemy standing at its cover into combat, facing the soldier.
  void IntoCombat(const EnemyParts& e) {
    tw.Step();
    Fire();
    ASSERT_TRUE(StepUntil([&] { return e.state() == "Combat" && e.ai->facingPlayer; }, 10)) << e.state();
  }

  // Metres on the floor plane: the mesh surface lies a little above the boxes' top.
  static float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  float AngleToSoldier(const EnemyParts& e) const {
    Vector3 to = soldier->transform()->position() - e.position();
    to.y = 0;
    return Vector3::Angle(e.ai->transform()->forward(), to);
  }

  TestWorld tw;
  FlatStop flat{tw.world()};
  AlertManager* hub = flat.hub;
  GameplayHandler* handler = flat.handler;
  CharacterActions* soldier = flat.soldier;
  SettingsManager* settings = flat.settings;
  AudioSource* music = flat.music;
};

}  // namespace gv::test
