// The cost of making enemies from the shipped template: building one tree (inactive), and building,
// waking and removing one as a stop does when it lets an enemy in; and one frame of a stop with six
// or eight enemies fighting from their covers. Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target EnemyBench && build/release/bench/EnemyBench
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/content/EnemyContentLoader.hpp"
#include "platform/core/Core.hpp"
#include "support/FlatStop.hpp"
#include "support/ShippedEnemies.hpp"

namespace gv {
namespace {

void BM_LoadEnemyContent(benchmark::State& state) {
  const auto root = std::filesystem::path(GUNVALE_SOURCE_DIR) / "content";
  for (auto _ : state) benchmark::DoNotOptimize(EnemyContentLoader::Load(root));
}
BENCHMARK(BM_LoadEnemyContent);

// Building inactive trees only; they are removed in batches outside the timing.
void BM_BuildEnemy(benchmark::State& state) {
  World world;
  GameObject* stop = GameObject::Create("Stop");
  int built = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildEnemy(test::ShippedEnemyContent(), stop->transform()));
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
    EnemyRandomizer* enemy = BuildEnemy(test::ShippedEnemyContent(), stop->transform());
    enemy->gameObject()->SetActive(true);
    world.Step();
    GameObject::Destroy(enemy->gameObject());
    world.Step();
  }
}
BENCHMARK(BM_EnemyLifeOfOneFrame);

// A constructed stop (FlatStop): a 60 x 60 m floor with its mesh, the soldier 20 m off, the given
// number of enemies of the shipped template each on its own cover marker. The first shot is fired
// and the stop runs until every enemy fights from its cover; then each timed iteration is one whole
// frame of game logic (enemies, their weapons and bullets, physics, animation, navigation), no
// drawing. The budget is 0.25 ms a frame with six fighting (a level's stops let two in at a time,
// so this is a stop at three times its load); eight shows how the cost grows.
void BM_StopOfEnemiesInCombat(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world;
  try {
    test::FlatStop flat(world, {.floorSize = 60, .soldierAt = {0, 0, -20}});
    flat.AddShippedEnemies(count);
    world.Step();
    flat.Fire();
    if (!flat.StepUntilAllFighting(20)) {
      state.SkipWithError("the enemies did not all reach combat within 20 s");
      return;
    }
    for (auto _ : state) world.Step();
    state.counters["enemies"] = count;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_StopOfEnemiesInCombat)->ArgName("enemies")->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// Settled corpses: a stop on a 200 m floor whose enemies of the shipped template are all killed
// (their ragdolls fall and come to rest, 20 s), then each timed iteration is one whole frame of
// game logic. The figure that matters is the difference between 33 corpses and none, per corpse:
// a corpse should cost next to nothing (budget: 33 add at most 2 us to a frame).
void BM_FrameWithSettledCorpses(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world;
  try {
    test::FlatStop flat(world, {.floorSize = 200, .soldierAt = {0, 0, -20}});
    if (count > 0) flat.AddShippedEnemies(count);
    world.Step();
    for (EnemyAI* enemy : flat.enemies)
      if (auto* health = enemy->GetComponent<EnemyHealth>()) {
        health->TakeDamage(1000, HitLocation::Body, nullptr, enemy->transform()->position(), 0);
      }
    world.StepSeconds(20);
    for (auto _ : state) world.Step();
    state.counters["corpses"] = count;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_FrameWithSettledCorpses)->ArgName("corpses")->Arg(0)->Arg(33)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
