// The cost of one grenade blast in the middle of a fight: eight enemies of ten hit zones each
// within its radius, each zone struck once through its grenade damage, with the "Explosion"
// effect from the shipped pool and the slow motion's restore scheduled. Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target GrenadeBench && build/release/bench/GrenadeBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/GrenadeCollisionHandler.hpp"
#include "player/content/EffectsLoader.hpp"

namespace gv {
namespace {

constexpr int kEnemies = 8;
constexpr int kZonesPerEnemy = 10;
constexpr int kHitZoneLayer = 10;

void AddEnemy(int index) {
  GameObject* root = GameObject::Create("Enemy");
  root->transform()->SetPosition({static_cast<float>(index % 4) - 1.5f, 0, 2.0f + static_cast<float>(index / 4)});
  auto* health = root->AddComponent<EnemyHealth>();
  health->maxHealth = 1e9f;  // nobody dies: every burst costs the same
  for (int z = 0; z < kZonesPerEnemy; ++z) {
    GameObject* part = GameObject::Create("Zone", root->transform());
    part->layer = kHitZoneLayer;
    part->transform()->SetLocalPosition({0, 0.2f + 0.17f * static_cast<float>(z), 0});
    part->AddComponent<BoxCollider>()->size = {0.3f, 0.15f, 0.3f};
    auto* zone = part->AddComponent<EnemyHitDetection>();
    zone->enemyHealth = health;
  }
}

void BM_GrenadeBurst(benchmark::State& state) {
  World world;
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
  auto effects = EffectsLoader::Load(root / "content/effects/effects.json");
  GameObject* floor = nullptr;
  {
    World::Batch batch(world);
    EffectsBuilder::BuildEffectPool(effects ? *effects.value : EffectsDef{});
    for (int i = 0; i < kEnemies; ++i) AddEnemy(i);
    floor = GameObject::Create("Floor");
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
  }
  world.StepFrames(2);
  Collision contact;
  contact.gameObject = floor;
  int hits = 0;
  for (auto _ : state) {
    GameObject* grenade = GameObject::Create("Grenade");
    grenade->transform()->SetPosition({0, 0.6f, 2.5f});
    auto* handler = grenade->AddComponent<GrenadeCollisionHandler>();
    handler->DamageLayers = {0};
    handler->OnCollisionEnter(contact);
    hits = handler->lastHits();
    GameObject::Destroy(grenade);
    world.Step();
  }
  state.counters["zones struck"] = hits;
}
BENCHMARK(BM_GrenadeBurst);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
