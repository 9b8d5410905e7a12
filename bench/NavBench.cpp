// Navigation: building the mesh of a level-like set of boxes, and one frame of 50 walking agents.
//   build/release/bench/NavBench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.hpp"
#include "platform/nav/NavMeshAgent.hpp"
#include "platform/nav/NavMeshSystem.hpp"

namespace gv {
namespace {

constexpr int kBoxes = 300;
constexpr int kAgents = 50;
constexpr float kHalfFloor = 40.0f;  // metres

struct Lcg {
  uint32_t seed = 12345;
  float Next(float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  }
};

// An 80 m floor with crates, walls and turned pillars standing on it.
std::vector<NavBox> Level() {
  Lcg r;
  std::vector<NavBox> boxes{{{0, -0.5f, 0}, {2 * kHalfFloor, 1, 2 * kHalfFloor}, {}}};
  for (int i = 1; i < kBoxes; ++i) {
    const Vector3 size{r.Next(0.5f, 4), r.Next(0.5f, 3), r.Next(0.5f, 4)};
    const Vector3 centre{r.Next(-kHalfFloor, kHalfFloor), size.y * 0.5f, r.Next(-kHalfFloor, kHalfFloor)};
    boxes.push_back({centre, size, {0, r.Next(0, 90), 0}});
  }
  return boxes;
}

void BM_BuildMesh300Boxes(benchmark::State& state) {
  const std::vector<NavBox> boxes = Level();
  std::string error;
  for (auto _ : state) {
    auto mesh = NavMesh::Build(boxes, {}, error);
    if (!mesh) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(mesh.get());
  }
}
BENCHMARK(BM_BuildMesh300Boxes)->Unit(benchmark::kMillisecond);

// The same level read back from the cache: what a second load of the environment costs.
void BM_LoadCachedMesh300Boxes(benchmark::State& state) {
  const std::vector<NavBox> boxes = Level();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gv-navbench-cache";
  std::string error;
  NavMesh::LoadOrBuild(boxes, {}, dir, error);
  for (auto _ : state) {
    auto mesh = NavMesh::LoadOrBuild(boxes, {}, dir, error);
    if (!mesh || !mesh->loadedFromCache()) state.SkipWithError("the cached mesh was not used");
    benchmark::DoNotOptimize(mesh.get());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadCachedMesh300Boxes)->Unit(benchmark::kMillisecond);

// Agents that pick a new random goal whenever they have arrived; one iteration is one frame.
void BM_FiftyAgentsFrame(benchmark::State& state) {
  World world;
  std::string error;
  std::shared_ptr<NavMesh> mesh = NavMesh::Build(Level(), {}, error);
  if (!mesh) return state.SkipWithError(error.c_str());
  world.module<NavMeshSystem>().SetNavMesh(mesh);
  Lcg r;
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    GameObject* go = GameObject::Create("Agent");
    go->transform()->SetPosition({r.Next(-30, 30), 0, r.Next(-30, 30)});
    agents.push_back(go->AddComponent<NavMeshAgent>());
  }
  world.Step();
  for (auto _ : state) {
    for (NavMeshAgent* agent : agents) {
      if (!agent->hasPath() || agent->remainingDistance() < 0.5f) {
        agent->SetDestination({r.Next(-35, 35), 0, r.Next(-35, 35)});
      }
    }
    world.Step();
  }
}
BENCHMARK(BM_FiftyAgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
