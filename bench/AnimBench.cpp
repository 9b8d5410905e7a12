// The cost of animation in a frame: 50 soldiers, each running the shipped soldier controller (five
// layers, sixteen base states, events on the run cycle), with their parameters changing as a level
// would change them. Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j2 --target AnimBench && build/release/bench/AnimBench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Anim.hpp"
#include "platform/core/Core.hpp"

namespace gv {
namespace {

constexpr int kSoldiers = 50;
constexpr float kFrame = 1.0f / 60.0f;  // seconds

std::shared_ptr<const AnimatorControllerDef> SoldierController() {
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
  const auto path = root / "content/animators/soldier.json";
  auto result = AnimatorControllerLoader::LoadFile(path);
  if (!result) return nullptr;
  return std::make_shared<const AnimatorControllerDef>(std::move(*result.value));
}

// Takes the footstep events, as the character's component would.
class Feet final : public Behaviour {
 public:
  int steps = 0;

 protected:
  void Awake() override {
    RegisterMethod("PlayFootstepSound", [this] { ++steps; });
  }
};

struct Squad {
  World world;
  std::vector<Animator*> animators;

  explicit Squad(const std::shared_ptr<const AnimatorControllerDef>& controller) {
    for (int i = 0; i < kSoldiers; ++i) {
      GameObject* o = GameObject::Create("Soldier");
      o->AddComponent<Feet>();
      Animator* a = o->AddComponent<Animator>();
      a->SetController(controller);
      a->SetBool("Running", true);
      animators.push_back(a);
    }
  }

  // Every second each soldier takes a stop, peeks out, aims and goes back: transitions keep coming.
  void Drive(int64_t frame) {
    static const char* const kSteps[] = {"SittingLeftCover", "OutOfCoverStraightUpLeft", "LightShoot"};
    const int64_t phase = frame % 60;
    for (size_t i = 0; i < animators.size(); ++i) {
      Animator* a = animators[i];
      if (phase == static_cast<int64_t>(i % 10)) a->SetBool(kSteps[0], true);
      if (phase == 20) a->SetBool(kSteps[1], true);
      if (phase == 25) a->SetBool(kSteps[2], true);
      if (phase == 40) {
        for (const char* s : kSteps) a->SetBool(s, false);
      }
    }
  }
};

void BM_AnimatorStep50(benchmark::State& state) {
  auto controller = SoldierController();
  if (!controller) {
    state.SkipWithError("content/animators/soldier.json did not load");
    return;
  }
  Squad squad(controller);
  int64_t frame = 0;
  for (auto _ : state) {
    squad.Drive(frame++);
    for (Animator* a : squad.animators) a->Step(kFrame);
  }
  state.counters["animators"] = kSoldiers;
}
BENCHMARK(BM_AnimatorStep50);

// The same inside whole headless frames, against frames without animators.
void BM_WorldFrame(benchmark::State& state) {
  const bool animated = state.range(0) != 0;
  auto controller = SoldierController();
  Squad squad(animated ? controller : nullptr);
  int64_t frame = 0;
  for (auto _ : state) {
    if (animated) squad.Drive(frame++);
    squad.world.Step();
  }
}
BENCHMARK(BM_WorldFrame)->Arg(0)->Arg(1);

void BM_LoadSoldierController(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoldierController());
}
BENCHMARK(BM_LoadSoldierController);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
