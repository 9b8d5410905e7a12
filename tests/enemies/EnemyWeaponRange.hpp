#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyBullet.hpp"
#include "enemies/EnemyBulletPool.hpp"
#include "enemies/EnemyWeaponBase.hpp"
#include "level/GameplayHandler.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// A firing range for enemy weapons: the hub, a level controller (inactive, so nothing of its own
// runs) that names the soldier, his aim reference and the effect pool, a soldier 10 m down +Z
// (tagged "Player", a capsule, his CharacterActions disabled so only the bullets touch it), the
// enemy bullet pool and one enemy with an animator whose layer 1 is the shooting layer.
struct EnemyWeaponRange {
  TestWorld tw;
  AlertManager* hub = nullptr;
  GameplayHandler* handler = nullptr;
  CharacterActions* soldier = nullptr;
  Transform* aimRef = nullptr;
  EffectPool* effects = nullptr;
  EnemyBulletPool* pool = nullptr;
  EnemyAI* enemy = nullptr;
  Animator* animator = nullptr;

  static constexpr float kSoldierZ = 10;  // metres down +Z from the enemy

  static constexpr const char* kEnemyController = R"({
    "version": 1,
    "parameters": [{"name": "Shoot", "type": "trigger"}, {"name": "ShootHeavy", "type": "trigger"},
                   {"name": "ReloadWeapon", "type": "bool"}],
    "layers": [{"name": "Base", "weight": 1, "states": [{"name": "Idle", "length": 1, "loop": true}]},
               {"name": "Shooting", "weight": 0, "states": [{"name": "Aim", "length": 1, "loop": true}]}]
  })";

  EnemyWeaponRange() {
    World::Batch batch(tw.world());
    hub = GameObject::Create("AlertManager")->AddComponent<AlertManager>();
    handler = GameObject::Create("Controller", nullptr, false)->AddComponent<GameplayHandler>();

    GameObject* player = GameObject::Create("Player", nullptr, false);
    player->tag = "Player";
    player->transform()->SetPosition({0, 0, kSoldierZ});
    player->AddComponent<CapsuleCollider>()->center = {0, 1, 0};  // 2 m tall from his feet, 0.5 m radius
    soldier = player->AddComponent<CharacterActions>();
    soldier->SetEnabled(false);
    aimRef = GameObject::Create("AimRefForEnemies", player->transform())->transform();
    aimRef->SetPosition({0, 1, kSoldierZ});
    player->SetActive(true);

    effects = GameObject::Create("EffectPool", nullptr, false)->AddComponent<EffectPool>();
    auto effect = [](const char* name) {
      return [name](Transform* parent) { return GameObject::Create(name, parent, true); };
    };
    effects->effectItems = {{"Blood", effect("Blood"), 2}, {"Concrete", effect("Concrete"), 2},
                            {"Metal", effect("Metal"), 2}};
    effects->gameObject()->SetActive(true);

    handler->characterActions = soldier;
    handler->AimRefForEnemies = aimRef;
    handler->effectPool = effects;

    pool = GameObject::Create("EnemyBulletPool", nullptr, false)->AddComponent<EnemyBulletPool>();
    pool->bulletPrefab = [](Transform* parent) {
      return GameObject::Create("EnemyBullet", parent, false)->AddComponent<EnemyBullet>();
    };
    pool->gameObject()->SetActive(true);
    hub->enemyBulletPool = pool;
    hub->gameplayHandler = handler;

    GameObject* body = GameObject::Create("Enemy");
    body->tag = "Enemy";
    animator = body->AddComponent<Animator>();
    animator->SetController(ControllerOf(kEnemyController));
    enemy = body->AddComponent<EnemyAI>();
    enemy->animator = animator;
  }

  static std::shared_ptr<const AnimatorControllerDef> ControllerOf(const char* text) {
    auto result = AnimatorControllerLoader::LoadText(text, "content/animators/enemy-test.json");
    if (!result) {
      for (const auto& e : result.errors) ADD_FAILURE() << e.ToString();
      return nullptr;
    }
    return std::make_shared<const AnimatorControllerDef>(std::move(*result.value));
  }

  // A static box tagged `tag` across +Z at `z` metres, 5 cm thick: far thinner than the 33 cm a
  // bullet travels in a frame, so only a ray as long as the travel finds it.
  GameObject* AddWall(const char* tag, float z) {
    GameObject* wall = GameObject::Create(tag);
    wall->tag = tag;
    wall->transform()->SetPosition({0, 0, z});
    wall->AddComponent<BoxCollider>()->size = {10, 10, 0.05f};
    return wall;
  }

  // A bullet from the pool at `from` flying along `direction`, as a weapon fires one.
  EnemyBullet* Fire(Vector3 from, Vector3 direction) {
    EnemyBullet* bullet = pool->GetBullet();
    bullet->transform()->SetPosition(from);
    bullet->Initialize(direction, 7, pool, soldier);
    return bullet;
  }

  // A weapon of kind W in the enemy's hands 1 m up, its muzzle the weapon object itself, with a
  // flash, `sources` pooled fire-sound sources and a reload source.
  template <class W>
  W* AddWeapon(float fireRate, int maxAmmo, float reloadTime, int sources = 10) {
    GameObject* go = GameObject::Create("Weapon", enemy->transform(), false);
    go->transform()->SetPosition({0, 1, 0});
    auto* weapon = go->AddComponent<W>();
    weapon->fireRate = fireRate;
    weapon->maxAmmo = maxAmmo;
    weapon->reloadTime = reloadTime;
    weapon->firePoint = go->transform();
    weapon->enemyAI = enemy;
    weapon->muzzleFlash = go->AddComponent<ParticleSystem>();
    weapon->fireSound = AudioClip::Silent("EnemyFire", 0.2);
    weapon->reloadSound = AudioClip::Silent("EnemyReload", 0.5);
    for (int i = 0; i < sources; ++i) {
      auto* source = GameObject::Create("ShootSource", go->transform())->AddComponent<AudioSource>();
      source->playOnAwake = false;
      weapon->shootPool.push_back(source);
    }
    weapon->audioSource = go->AddComponent<AudioSource>();
    weapon->audioSource->playOnAwake = false;
    go->SetActive(true);
    return weapon;
  }

  // Bullets handed out and not yet back.
  int BulletsOut() const {
    int out = 0;
    for (Transform* child : pool->transform()->children()) out += child->gameObject()->activeSelf();
    return out;
  }

  bool InPool(const EnemyBullet* bullet) const {
    for (const Handle<EnemyBullet>& queued : pool->bulletPool)
      if (queued.get() == bullet) return true;
    return false;
  }
};

}  // namespace gv::test
