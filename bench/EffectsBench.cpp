// The cost of the player's shots in a frame: the shipped pools, a wall 6 m ahead, ten bullets a
// second hitting it with an impact effect at each hit; and ten rockets a second, each made for its
// shot, bursting on the wall with its area query and destroyed. Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target EffectsBench && build/release/bench/EffectsBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "player/BulletPool.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/content/EffectsLoader.hpp"

namespace gv {
namespace {

constexpr int kFramesPerShot = 6;  // ten shots a second at 60 frames a second

EffectsDef ShippedEffects() {
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
  auto loaded = EffectsLoader::Load(root / "content/effects/effects.json");
  return loaded ? *loaded.value : EffectsDef{};
}

void AddWall() {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 0, 6});
  wall->AddComponent<BoxCollider>()->size = {20, 20, 1};
}

void Shoot(GameObject* bullet, EffectPool* effects) {
  if (bullet == nullptr) return;
  bullet->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
  bullet->SetActive(true);
  effects->GetEffect("Concrete", {0, 0, 5.5f}, Quaternion::identity);
}

// One shot every kFramesPerShot frames through the pools, in steady state.
void BM_PooledShots(benchmark::State& state) {
  World world;
  const EffectsDef def = ShippedEffects();
  EffectPool* effects = nullptr;
  BulletPool* bullets = nullptr;
  {
    World::Batch batch(world);
    effects = EffectsBuilder::BuildEffectPool(def);
    bullets = EffectsBuilder::BuildBulletPool(def, nullptr, effects);
    AddWall();
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerShot == 0) Shoot(bullets->GetBullet(), effects);
    world.Step();
  }
  state.counters["pooled bullets"] = static_cast<double>(bullets->bulletPool.size());
}
BENCHMARK(BM_PooledShots);

// Rockets: made per shot and destroyed at the contact, with the blast's effect and overlap query.
void BM_RocketShots(benchmark::State& state) {
  World world;
  const EffectsDef def = ShippedEffects();
  EffectPool* effects = nullptr;
  BulletPool* launcher = nullptr;
  {
    World::Batch batch(world);
    effects = EffectsBuilder::BuildEffectPool(def);
    EffectsDef none = def;
    none.poolSize = 0;
    launcher = EffectsBuilder::BuildBulletPool(none, nullptr, effects);
    AddWall();
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerShot == 0) Shoot(launcher->CreateRPGBullet(), effects);
    world.Step();
  }
  state.counters["live objects"] = static_cast<double>(Object::LiveCount());
}
BENCHMARK(BM_RocketShots);

// A busy fight: 200 bullets in flight through open air and 50 impact effects on show, topped up
// outside the timing as bullets retire and effects end.
void BM_FrameWith200BulletsAnd50Effects(benchmark::State& state) {
  World world;
  EffectsDef def = ShippedEffects();
  def.poolSize = 220;
  for (auto& effect : def.effects) effect.size = std::max(effect.size, 20);
  EffectPool* effects = nullptr;
  BulletPool* bullets = nullptr;
  {
    World::Batch batch(world);
    effects = EffectsBuilder::BuildEffectPool(def);
    bullets = EffectsBuilder::BuildBulletPool(def, nullptr, effects);
  }
  world.Step();
  const char* names[] = {"Blood", "Concrete", "Metal"};
  int shown = 0, made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shown = static_cast<int>(def.poolSize) - static_cast<int>(bullets->bulletPool.size());
    for (; shown < 200; ++shown) {
      GameObject* b = bullets->GetBullet();
      b->transform()->SetPositionAndRotation(Vector3(static_cast<float>(shown % 20), 1, 0),
                                             Quaternion::Euler(0, static_cast<float>(shown * 7 % 360), 0));
      b->SetActive(true);
    }
    int onShow = 0;
    for (const char* n : names) onShow += static_cast<int>(effects->ShownEffects(n).size());
    for (; onShow < 50; ++onShow, ++made)
      effects->GetEffect(names[made % 3], Vector3(static_cast<float>(made % 30), 0, 10), Quaternion::identity);
    state.ResumeTiming();
    world.Step();
  }
}
BENCHMARK(BM_FrameWith200BulletsAnd50Effects)->Unit(benchmark::kMicrosecond);

// One hit resolution as a shot makes it: the ray, the struck zone's damage and the impact effect.
void BM_ThousandHitResolutions(benchmark::State& state) {
  World world;
  const EffectsDef def = ShippedEffects();
  EffectPool* effects = nullptr;
  EnemyHitDetection* zone = nullptr;
  EnemyHealth* health = nullptr;
  {
    World::Batch batch(world);
    effects = EffectsBuilder::BuildEffectPool(def);
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->tag = "Enemy";
    enemy->transform()->SetPosition({0, 0, 20});
    enemy->AddComponent<BoxCollider>()->size = {1, 2, 1};
    health = enemy->AddComponent<EnemyHealth>();
    zone = enemy->AddComponent<EnemyHitDetection>();
    zone->enemyHealth = health;
  }
  world.Step();
  Physics::SyncTransforms();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      RaycastHit hit;
      if (!Physics::Raycast(Vector3::zero, Vector3::forward, hit, 999) || hit.tag != "Enemy") continue;
      health->health = 1e9f;  // never dies, so every hit takes the same path
      hit.gameObject->GetComponent<EnemyHitDetection>()->onbulletHitDamage(true, hit.point);
      effects->GetEffect("Blood", hit.point, EffectPool::ImpactRotation("Blood", hit.point, hit.normal));
    }
  }
}
BENCHMARK(BM_ThousandHitResolutions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
