#pragma once

#include <string>
#include <vector>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "level/GameplayHandler.hpp"
#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/BulletPool.hpp"
#include "player/BulletProjectile.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// A small shooting range for the pools: a controller and a soldier (both inactive, so nothing of
// theirs runs; the bullets only read the soldier's weapon), a bullet pool and an effect pool
// with "Blood" and "Concrete" effects, and helpers for walls, hit zones and shots.
struct PoolsScene {
  TestWorld tw;
  ~PoolsScene() { Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer, false); }

  GameplayHandler* handler = nullptr;
  CharacterActions* soldier = nullptr;
  EffectPool* effects = nullptr;
  BulletPool* bullets = nullptr;
  int blastsMade = 0;

  static constexpr int kProjectileLayer = 8;  // projectiles fly through each other

  static BulletProjectile* MakeProjectile(Transform* parent, const char* name, float speed) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->layer = kProjectileLayer;
    go->AddComponent<SphereCollider>()->radius = 0.05f;
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->mass = 0.05f;
    auto* projectile = go->AddComponent<BulletProjectile>();
    projectile->Speed = speed;
    projectile->scatterRange = 0;  // straight shots, so that a test knows where they land
    return projectile;
  }

  explicit PoolsScene(int bloodEffects = 3, bool withBlast = true) {
    Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
    World::Batch batch(tw.world());
    GameObject* controller = GameObject::Create("Controller", nullptr, false);
    handler = controller->AddComponent<GameplayHandler>();
    GameObject* player = GameObject::Create("Player", nullptr, false);
    player->tag = "Player";
    soldier = player->AddComponent<CharacterActions>();
    handler->characterActions = soldier;

    GameObject* effectHolder = GameObject::Create("EffectPool", nullptr, false);
    effects = effectHolder->AddComponent<EffectPool>();
    auto effect = [](const char* name) {
      return [name](Transform* parent) { return GameObject::Create(name, parent, true); };
    };
    effects->effectItems = {{"Blood", effect("Blood"), bloodEffects}, {"Concrete", effect("Concrete"), 2}};
    if (withBlast) {
      effects->RPGBulletEffect = [this](Transform* parent) {
        ++blastsMade;
        return GameObject::Create("RocketBlast", parent, true);
      };
    }

    GameObject* bulletHolder = GameObject::Create("BulletPool", nullptr, false);
    bullets = bulletHolder->AddComponent<BulletPool>();
    bullets->gameplayHandler = handler;
    bullets->effectPool = effects;
    bullets->bulletTemplate = [](Transform* parent) { return MakeProjectile(parent, "Bullet", 20); };
    bullets->RPGbulletTemplate = [](Transform* parent) { return MakeProjectile(parent, "Rocket", 20); };
    effectHolder->SetActive(true);
    bulletHolder->SetActive(true);
  }

  // A static wall across the +Z axis at `z` metres.
  GameObject* AddWall(float z) {
    GameObject* wall = GameObject::Create("Wall");
    wall->tag = "Concrete";
    wall->transform()->SetPosition({0, 0, z});
    wall->AddComponent<BoxCollider>()->size = {10, 10, 1};  // thicker than a 0.4 m step of a bullet
    return wall;
  }

  // A hit zone of `health` as a small static sphere at `position`.
  EnemyHitDetection* AddZone(EnemyHealth* health, HitLocation where, Vector3 position, float grenadeDamage) {
    GameObject* go = GameObject::Create(where == HitLocation::Head ? "Head" : "Body", health->transform());
    go->transform()->SetPosition(position);
    go->AddComponent<SphereCollider>()->radius = 0.2f;
    auto* zone = go->AddComponent<EnemyHitDetection>();
    zone->hitLocation = where;
    zone->GrenadeDamage = grenadeDamage;
    zone->enemyHealth = health;
    return zone;
  }

  EnemyHealth* AddEnemy(const char* name) {
    GameObject* enemy = GameObject::Create(name);
    enemy->tag = "Enemy";
    return enemy->AddComponent<EnemyHealth>();
  }

  // Places `projectile` at the origin looking along +Z and shows it, as the weapon does.
  static void Fire(GameObject* projectile) {
    projectile->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    projectile->SetActive(true);
  }
};

}  // namespace gv::test
