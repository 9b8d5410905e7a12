// Ray casts against a level-like static scene: our Physics::Raycast beside the same rays through
// a bare Bullet world holding the same boxes with the same bounds, in one run; both must report
// the same hits_per_pass.
//   build/release/bench/PhysicsBench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"

namespace gv {
namespace {

constexpr int kBoxes = 400;
constexpr int kRays = 10000;

struct LevelBox {
  Vector3 position, size;
};

struct Ray {
  Vector3 origin, direction;
};

// A 200 m square floor with crates, walls and pillars on it; the rays start at head height and
// point anywhere, some down onto the floor, some over the walls into nothing.
struct Level {
  std::vector<LevelBox> boxes;
  std::vector<Ray> rays;

  Level() {
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    boxes.push_back({{0, -0.5f, 0}, {200, 1, 200}});
    for (int i = 1; i < kBoxes; ++i)
      boxes.push_back(
          {{next(-95, 95), next(0.5f, 3), next(-95, 95)}, {next(0.5f, 8), next(1, 6), next(0.5f, 8)}});
    for (int i = 0; i < kRays; ++i)
      rays.push_back(
          {{next(-90, 90), 1.6f, next(-90, 90)}, Vector3{next(-1, 1), next(-0.3f, 0.1f), next(-1, 1)}});
  }
};

const Level& TheLevel() {
  static const Level level;
  return level;
}

void BM_Raycast_Wrapper(benchmark::State& state) {
  World world;
  for (const LevelBox& b : TheLevel().boxes) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition(b.position);
    go->AddComponent<BoxCollider>()->size = b.size;
  }
  Physics::SyncTransforms();
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    for (const Ray& r : TheLevel().rays) hits += Physics::Raycast(r.origin, r.direction, hit, 100.0f) ? 1 : 0;
  }
  // The same rays must strike as often through both paths.
  state.counters["hits_per_pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast_Wrapper)->Unit(benchmark::kMillisecond);

void BM_Raycast_BareBullet(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  for (const LevelBox& b : TheLevel().boxes) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(b.position.x, b.position.y, b.position.z)));
    world.addCollisionObject(o.get());
    // The bounds our colliders have: widened by Bullet's contact margin, as Bullet's own stepping
    // widens every body's. With the shape's bare bounds this world struck 16 rays in 10,000 fewer
    // (9,244 against 9,260): each a graze within a few centimetres of a box's edge, or on the 200 m
    // floor up to 0.3 m beyond it, where the convex cast's tolerance (relative to the shape's size)
    // reports a hit, and which the bare bounds keep from being tested at all. Same bounds, same work.
    world.updateSingleAabb(o.get());
    objects.push_back(std::move(o));
  }
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : TheLevel().rays) {
      Vector3 to = r.origin + r.direction.normalized() * 100.0f;
      btVector3 from(r.origin.x, r.origin.y, r.origin.z), end(to.x, to.y, to.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, end);
      world.rayTest(from, end, cb);
      hits += cb.hasHit() ? 1 : 0;
    }
  }
  state.counters["hits_per_pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  for (auto& o : objects) world.removeCollisionObject(o.get());
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast_BareBullet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
