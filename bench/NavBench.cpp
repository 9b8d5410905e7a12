// Navigation: building the mesh of a level-like set of boxes and of each shipped environment, cold
// and from the cache; 1,000 path queries through our mesh and our agent beside bare Detour; one
// frame of 50 walking agents.
//   build/release/bench/NavBench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "level/EnvironmentNavigation.hpp"
#include "level/content/ContentCatalogue.hpp"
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

// [SECTION] Shipped environments

const ContentCatalogue& Catalogue() {
  static const ContentCatalogue catalogue = *ContentCatalogue::Load(ContentCatalogue::DefaultDirectory()).value;
  return catalogue;
}

void BM_BuildEnvironmentMesh(benchmark::State& state) {
  const EnvironmentDef& env = Catalogue().environments[static_cast<size_t>(state.range(0))];
  const std::vector<NavBox> boxes = EnvironmentNavigation::BoxesOf(env);
  state.SetLabel(env.name);
  std::string error;
  for (auto _ : state) {
    auto mesh = NavMesh::Build(boxes, EnvironmentNavigation::EnemySettings(), error);
    if (!mesh) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(mesh.get());
  }
}
BENCHMARK(BM_BuildEnvironmentMesh)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_LoadCachedEnvironmentMesh(benchmark::State& state) {
  const EnvironmentDef& env = Catalogue().environments[static_cast<size_t>(state.range(0))];
  const std::vector<NavBox> boxes = EnvironmentNavigation::BoxesOf(env);
  state.SetLabel(env.name);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gv-navbench-env-cache";
  std::string error;
  NavMesh::LoadOrBuild(boxes, EnvironmentNavigation::EnemySettings(), dir, error);
  for (auto _ : state) {
    auto mesh = NavMesh::LoadOrBuild(boxes, EnvironmentNavigation::EnemySettings(), dir, error);
    if (!mesh || !mesh->loadedFromCache()) state.SkipWithError("the cached mesh was not used");
    benchmark::DoNotOptimize(mesh.get());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadCachedEnvironmentMesh)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// [SECTION] 1,000 path queries on the first environment, between the same pairs of points on it

constexpr int kQueries = 1000;

struct PathQueries {
  std::shared_ptr<NavMesh> mesh;
  std::vector<std::pair<Vector3, Vector3>> pairs;

  PathQueries() {
    std::string error;
    mesh = NavMesh::Build(EnvironmentNavigation::BoxesOf(Catalogue().environments[0]),
                          EnvironmentNavigation::EnemySettings(), error);
    Lcg r;
    auto onMesh = [&] {
      for (;;) {
        NavMeshHit hit;
        if (mesh->SamplePosition({r.Next(-25, 25), 0, r.Next(0, 300)}, hit, 2)) return hit.position;
      }
    };
    for (int i = 0; i < kQueries; ++i) pairs.emplace_back(onMesh(), onMesh());
  }
  static PathQueries& Get() {
    static PathQueries q;
    return q;
  }
};

void BM_PathQueriesOurMesh(benchmark::State& state) {
  PathQueries& q = PathQueries::Get();
  for (auto _ : state)
    for (const auto& [from, to] : q.pairs) benchmark::DoNotOptimize(q.mesh->CalculatePath(from, to));
}
BENCHMARK(BM_PathQueriesOurMesh)->Unit(benchmark::kMillisecond);

// Through the agent: each query is a SetDestination from where the agent was warped.
void BM_PathQueriesOurAgent(benchmark::State& state) {
  PathQueries& q = PathQueries::Get();
  World world;
  world.module<NavMeshSystem>().SetNavMesh(q.mesh);
  NavMeshAgent* agent = GameObject::Create("Agent")->AddComponent<NavMeshAgent>();
  world.Step();
  for (auto _ : state)
    for (const auto& [from, to] : q.pairs) {
      agent->Warp(from);
      benchmark::DoNotOptimize(agent->SetDestination(to));
    }
}
BENCHMARK(BM_PathQueriesOurAgent)->Unit(benchmark::kMillisecond);

// The same work written straight against Detour: nearest polygons, the polygon path, its corners
// (a partial path ends on the last polygon's point nearest the goal, as ours does).
void BM_PathQueriesBareDetour(benchmark::State& state) {
  PathQueries& q = PathQueries::Get();
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(q.mesh->detourMesh(), 4096);
  dtQueryFilter filter;
  const float extents[3] = {2, 2, 2};
  dtPolyRef polys[512];
  float corners[512 * 3];
  for (auto _ : state)
    for (const auto& [from, to] : q.pairs) {
      const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
      dtPolyRef startRef = 0, endRef = 0;
      float start[3], end[3];
      query->findNearestPoly(a, extents, &filter, &startRef, start);
      query->findNearestPoly(b, extents, &filter, &endRef, end);
      int count = 0, cornerCount = 0;
      query->findPath(startRef, endRef, start, end, &filter, polys, &count, 512);
      if (count > 0 && polys[count - 1] != endRef) query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
      query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount, 512);
      benchmark::DoNotOptimize(cornerCount);
    }
  dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_PathQueriesBareDetour)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
