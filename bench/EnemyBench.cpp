// The cost of making enemies from the shipped template: building one tree (inactive), and building,
// waking and removing one as a stop does when it lets an enemy in. Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target EnemyBench && build/release/bench/EnemyBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/content/EnemyContentLoader.hpp"
#include "platform/core/Core.hpp"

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

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
