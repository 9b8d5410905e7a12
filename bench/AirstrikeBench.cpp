// The cost of the airstrike in the middle of a fight: one missile's blast among eight enemies of
// ten hit zones each (every zone struck once through its grenade damage, the "Explosion" effect
// from the shipped pool), and a frame with a whole strike in the air (three planes flying and
// dropping, their missiles falling). Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target AirstrikeBench && build/release/bench/AirstrikeBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "level/AirstrikeBuilder.hpp"
#include "level/AirstrikeManager.hpp"
#include "level/Missile.hpp"
#include "level/PlaneController.hpp"
#include "level/content/AirstrikeLoader.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/content/EffectsLoader.hpp"

namespace gv {
namespace {

constexpr int kEnemies = 8;
constexpr int kZonesPerEnemy = 10;
constexpr int kHitZoneLayer = 10;

const std::filesystem::path kContent = ContentCatalogue::DefaultDirectory();

AirstrikeDef ShippedAirstrike() {
  auto loaded = AirstrikeLoader::Load(kContent / AirstrikeLoader::kRelativePath);
  return loaded ? *loaded.value : AirstrikeDef{};
}

void AddEnemy(int index) {
  GameObject* root = GameObject::Create("Enemy");
  root->transform()->SetPosition({static_cast<float>(index % 4) - 1.5f, 0, 20.0f + static_cast<float>(index / 4)});
  auto* health = root->AddComponent<EnemyHealth>();
  health->maxHealth = 1e9f;  // nobody dies: every burst costs the same
  for (int z = 0; z < kZonesPerEnemy; ++z) {
    GameObject* part = GameObject::Create("Zone", root->transform());
    part->layer = kHitZoneLayer;
    part->transform()->SetLocalPosition({0, 0.2f + 0.17f * static_cast<float>(z), 0});
    part->AddComponent<BoxCollider>()->size = {0.3f, 0.15f, 0.3f};
    part->AddComponent<EnemyHitDetection>()->enemyHealth = health;
  }
}

// The fight: the effect pool, the enemies, a floor, the soldier's stand-in 20 m before them and
// the airstrike with its marker over the enemies, facing him.
AirstrikeManager* BuildFight(World& world) {
  auto effects = EffectsLoader::Load(kContent / "effects/effects.json");
  AirstrikeManager* airstrike = nullptr;
  {
    World::Batch batch(world);
    EffectsBuilder::BuildEffectPool(effects ? *effects.value : EffectsDef{});
    for (int i = 0; i < kEnemies; ++i) AddEnemy(i);
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {400, 1, 400};
    Transform* soldier = GameObject::Create("Soldier")->transform();
    airstrike = AirstrikeBuilder::Build(ShippedAirstrike(), nullptr, soldier);
    Transform* point = GameObject::Create("AirstrikePoint")->transform();
    point->SetPositionAndRotation({0, 3, 20.5f}, Quaternion::Euler(0, 180, 0));
    airstrike->UpdatePCSource(point);
  }
  world.StepFrames(2);
  return airstrike;
}

void BM_MissileBurst(benchmark::State& state) {
  World world;
  AirstrikeManager* airstrike = BuildFight(world);
  PlaneController* plane = airstrike->planeTemplate();
  MissileTemplate missile = plane->missileTemplate;
  GameObject::Destroy(plane->gameObject());
  world.Step();
  Collision contact;
  int hits = 0;
  for (auto _ : state) {
    Missile* m = missile();
    m->transform()->SetPosition({0, 0.6f, 20.5f});
    m->OnCollisionEnter(contact);
    hits = m->lastHits();
    world.Step();
  }
  state.counters["zones struck"] = hits;
}
BENCHMARK(BM_MissileBurst);

// Frames of a strike in the air, from the planes' appearance until they have all left; each
// iteration is one whole strike, its frames counted.
void BM_StrikeInTheAir(benchmark::State& state) {
  World world;
  AirstrikeManager* airstrike = BuildFight(world);
  int frames = 0;
  for (auto _ : state) {
    // A plane with no controller to call: the manager's own plane routine, without the HUD.
    for (int i = 0; i < airstrike->planeCount; ++i) {
      PlaneController* plane = airstrike->planeTemplate();
      const Vector3 start = airstrike->PlaneStart(i);
      plane->transform()->SetPosition(start);
      plane->Initialize(start, airstrike->EnemyPos->position(), airstrike->PlaneExit(), airstrike->planeSpeed,
                        airstrike->EnemyPos, nullptr);
    }
    frames = 0;
    while (!world.FindObjectsOfType<PlaneController>().empty() || !world.FindObjectsOfType<Missile>().empty()) {
      world.Step();
      ++frames;
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StrikeInTheAir)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
