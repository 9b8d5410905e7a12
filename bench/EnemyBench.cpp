// The cost of making enemies from the shipped template: building one tree (inactive), and building,
// waking and removing one as a stop does when it lets an enemy in; one frame of a stop with
// eight enemies fighting from their covers; and an enemy grenade going off among them. Run in a
// Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target EnemyBench && build/release/bench/EnemyBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyBulletPool.hpp"
#include "enemies/EnemyGrenade.hpp"
#include "enemies/EnemyGrenadeBuilder.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/content/EnemyContentLoader.hpp"
#include "level/GameplayHandler.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/core/Core.hpp"
#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "player/CharacterActions.hpp"

namespace gv {
namespace {

const EnemyContent& Shipped() {
  static const EnemyContent content = [] {
    const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
    auto loaded = EnemyContentLoader::Load(root / "content");
    return loaded ? *loaded.value : EnemyContent{};
  }();
  return content;
}

void BM_LoadEnemyContent(benchmark::State& state) {
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
  for (auto _ : state) benchmark::DoNotOptimize(EnemyContentLoader::Load(root));
}
BENCHMARK(BM_LoadEnemyContent);

// Building inactive trees only; they are removed in batches outside the timing.
void BM_BuildEnemy(benchmark::State& state) {
  World world;
  GameObject* stop = GameObject::Create("Stop");
  int built = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildEnemy(Shipped(), stop->transform()));
    if (++built % 64 == 0) {
      state.PauseTiming();
      for (int i = 0; i < stop->transform()->childCount(); ++i)
        GameObject::Destroy(stop->transform()->GetChild(i)->gameObject());
      world.Step();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_BuildEnemy);

// What a stop pays to let one enemy in and later lose it: build, activate, one frame, destroy.
void BM_EnemyLifeOfOneFrame(benchmark::State& state) {
  World world;
  GameObject* stop = GameObject::Create("Stop");
  for (auto _ : state) {
    EnemyRandomizer* enemy = BuildEnemy(Shipped(), stop->transform());
    enemy->gameObject()->SetActive(true);
    world.Step();
    GameObject::Destroy(enemy->gameObject());
    world.Step();
  }
}
BENCHMARK(BM_EnemyLifeOfOneFrame);

// A constructed stop: a 60 x 60 m floor with its mesh, the soldier 20 m off, eight enemies of the
// shipped template each on its own cover marker. The first shot is fired and the stop runs until
// every enemy fights from its cover; then each timed iteration is one whole frame of game logic
// (enemies, their weapons and bullets, physics, animation, navigation), no drawing.
void BM_StopOfEightEnemiesInCombat(benchmark::State& state) {
  constexpr int kEnemies = 8;
  World world;
  std::string error;
  std::shared_ptr<NavMesh> mesh = NavMesh::Build({{{0, -0.5f, 0}, {60, 1, 60}, {}}}, {}, error);
  if (!mesh) {
    state.SkipWithError(error.c_str());
    return;
  }
  world.module<NavMeshSystem>().SetNavMesh(mesh);
  GameObject* floor = GameObject::Create("Ground");
  floor->tag = "Concrete";
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->size = {60, 1, 60};

  auto* hub = GameObject::Create("AlertManager")->AddComponent<AlertManager>();
  auto* handler = GameObject::Create("Gameplay", nullptr, false)->AddComponent<GameplayHandler>();
  auto* soldier = GameObject::Create("Soldier", nullptr, false)->AddComponent<CharacterActions>();
  soldier->transform()->SetPosition({0, 0, -20});
  GameObject* aim = GameObject::Create("AimRefForEnemies");
  aim->transform()->SetPosition({0, 1.3f, -20});
  handler->characterActions = soldier;
  handler->AimRefForEnemies = aim->transform();
  handler->settingsManager = GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
  hub->gameplayHandler = handler;
  auto* pool = GameObject::Create("EnemyBulletPool")->AddComponent<EnemyBulletPool>();
  SetUpEnemyBulletPool(Shipped().bullet, *pool);
  hub->enemyBulletPool = pool;

  GameObject* stop = GameObject::Create("Stop");
  std::vector<EnemyAI*> enemies;
  for (int i = 0; i < kEnemies; ++i) {
    const Vector3 at(-14.0f + 4.0f * static_cast<float>(i), 0, 10);
    GameObject* cover = GameObject::Create("CoverMarker", stop->transform());
    cover->transform()->SetPosition(at);
    EnemyRandomizer* enemy = BuildEnemy(Shipped(), stop->transform());
    enemy->transform()->SetPosition(at + Vector3(0, 0, 3));
    EnemyAI* ai = enemy->GetComponentInChildren<EnemyAI>(true);
    ai->coverPoints.emplace_back(cover->transform());
    enemy->gameObject()->SetActive(true);
    enemies.push_back(ai);
  }
  world.Step();
  soldier->ShotFired = true;
  auto allFighting = [&] {
    for (EnemyAI* ai : enemies)
      if (std::string(ai->currentStateName()) != "Combat" || !ai->facingPlayer) return false;
    return true;
  };
  for (int frame = 0; frame < 60 * 20 && !allFighting(); ++frame) world.Step();
  if (!allFighting()) {
    state.SkipWithError("the enemies did not all reach combat within 20 s");
    return;
  }
  for (auto _ : state) world.Step();
  state.counters["enemies"] = kEnemies;
}
BENCHMARK(BM_StopOfEightEnemiesInCombat)->Unit(benchmark::kMicrosecond);

// One enemy grenade's blast at the soldier's feet with eight shipped enemies (their hit zones,
// weapons and helmets) and the floor within its reach: the grenade made from the shipped
// template and the blast (its puff, the query, the examination). The frame that removes the
// grenade runs outside the timing.
void BM_EnemyGrenadeBlastAmongEightEnemies(benchmark::State& state) {
  World world;
  GameObject* floor = GameObject::Create("Ground");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
  GameObject* player = GameObject::Create("Player", nullptr, false);
  player->tag = "Player";
  player->layer = 9;
  player->AddComponent<CapsuleCollider>()->center = {0, 1, 0};
  auto* soldier = player->AddComponent<CharacterActions>();
  soldier->SetEnabled(false);
  player->SetActive(true);
  GameObject* stop = GameObject::Create("Stop");
  for (int i = 0; i < 8; ++i) {
    EnemyRandomizer* enemy = BuildEnemy(Shipped(), stop->transform());
    enemy->transform()->SetPosition({-3.5f + static_cast<float>(i), 0, 2});
    enemy->gameObject()->SetActive(true);
  }
  world.Step();
  const ObjectTemplate grenade = MakeEnemyGrenadeTemplate(Shipped().grenade);
  for (auto _ : state) {
    soldier->currentHealth = 100;
    GameObject* made = grenade(nullptr);
    made->transform()->SetPosition({0, 0.1f, 0.5f});
    made->GetComponent<EnemyGrenade>()->Explode();
    state.PauseTiming();  // the frame of eight enemies is the stop's, not the blast's
    world.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnemyGrenadeBlastAmongEightEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
