// The cost of the player's shots in a frame: the shipped pools, a wall 6 m ahead, ten bullets a
// second hitting it with an impact effect at each hit; and ten rockets a second, each made for its
// shot, bursting on the wall with its area query and destroyed. Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target EffectsBench && build/release/bench/EffectsBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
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

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
