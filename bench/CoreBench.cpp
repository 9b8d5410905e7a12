// The engine core's costs: one frame of a busy scene, and starting and stopping routines.
//   build/release/bench/CoreBench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include "platform/core/Core.hpp"
#include "platform/tween/Tweening.hpp"

namespace gv {
namespace {

// A soldier-like object: a routine that wakes twice a second and a tween that never ends.
class Busy : public Behaviour {
 public:
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      co_await wait(0.5);
      ++ticks;
    }
  }

 protected:
  void Start() override {
    StartCoroutine(Tick());
    Tween::To([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, 1.0f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(this);
  }

 private:
  float value_ = 0;
};

void BM_Frame_1000_ObjectsWithRoutineAndTween(benchmark::State& state) {
  World world;
  for (int i = 0; i < 1000; ++i) GameObject::Create(Cat("busy", i))->AddComponent<Busy>();
  world.StepFrames(2);  // everything started and running
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame_1000_ObjectsWithRoutineAndTween)->Unit(benchmark::kMicrosecond);

class Starter : public Behaviour {
 public:
  Routine Wait() { co_await wait(10); }
};

void BM_RoutineStartStop(benchmark::State& state) {
  World world;
  auto* s = GameObject::Create("starter")->AddComponent<Starter>();
  world.Step();
  int n = 0;
  for (auto _ : state) {
    RoutineId id = s->StartCoroutine(s->Wait());
    s->StopCoroutine(id);
    if (++n % 256 == 0) world.Step();  // stopped routines are freed in the frame's pass
  }
}
BENCHMARK(BM_RoutineStartStop);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
