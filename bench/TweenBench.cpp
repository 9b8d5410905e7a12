// The cost of the tween runner in a frame: 1,000 objects, each moving with a tween and running a
// routine, against the same frame without tweens. Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target TweenBench && build/release/bench/TweenBench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Core.hpp"
#include "platform/tween/Tweening.hpp"

namespace gv {
namespace {

constexpr int kObjects = 1000;

// Resumes every frame: the heaviest kind of routine.
class Ticker final : public Behaviour {
 public:
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      co_await nextFrame();
      ++ticks;
    }
  }

 protected:
  void Start() override { StartCoroutine(Tick()); }
};

struct Scene {
  explicit Scene(bool tweens) {
    for (int i = 0; i < kObjects; ++i) {
      GameObject* o = GameObject::Create("o");
      o->AddComponent<Ticker>();
      o->transform()->SetPosition({static_cast<float>(i), 0, 0});
      if (tweens)
        DOMove(o->transform(), {static_cast<float>(i), 3, 1}, 0.5f + 0.001f * i).SetLoops(-1, LoopType::Yoyo);
    }
    world.StepFrames(2);  // Start has run, routines and tweens are under way
  }
  World world;
};

void FrameWithRoutines(benchmark::State& state) {
  Scene scene(false);
  for (auto _ : state) scene.world.Step();
}
BENCHMARK(FrameWithRoutines)->Unit(benchmark::kMicrosecond);

void FrameWithRoutinesAndTweens(benchmark::State& state) {
  Scene scene(true);
  for (auto _ : state) scene.world.Step();
  state.counters["tweens"] = TweenManager::Current().liveCount();
}
BENCHMARK(FrameWithRoutinesAndTweens)->Unit(benchmark::kMicrosecond);

// The tween pass alone, as the module runs it.
void TweenPassOnly(benchmark::State& state) {
  Scene scene(true);
  TweenManager& tweens = TweenManager::Current();
  for (auto _ : state) tweens.OnUpdate();
}
BENCHMARK(TweenPassOnly)->Unit(benchmark::kMicrosecond);

// Churn: short tweens created and finished all the time (tracers, count-ups), 20 a frame.
void FrameCreatingShortTweens(benchmark::State& state) {
  World world;
  std::vector<float> values(64);
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      float& v = values[next++ % values.size()];
      Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.05f).OnComplete([&v] { v = 0; });
    }
    world.Step();
  }
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(FrameCreatingShortTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
