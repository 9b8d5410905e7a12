/*
 * Checks the physics queries, namely rays, overlaps and closest points, against a small static
 * scene with distances worked out by hand. The fixture builds the scene and syncs it once, so most
 * tests query without stepping. Tests that move something then step or sync first, because a query
 * answers from the poses the physics world last took over. The follow and mesh tests build worlds
 * of their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "support/TestWorld.hpp"

namespace gv {
namespace {

constexpr int kWallLayer = 8;
constexpr int kPropLayer = 9;

// A ground box (top at y = 0), a wall at z = 10 on its own layer, a sphere at x = 5 and a trigger
// volume in front of the wall.
class PhysicsScene : public ::testing::Test {
 protected:
  // The order of creation matters: overlap results are expected in the order ground, wall, ball,
  // trigger.
  PhysicsScene() {
    ground = AddBox("Ground", {0, -0.5f, 0}, {100, 1, 100});
    wall = AddBox("Wall", {0, 2, 10}, {10, 4, 1});
    wall->gameObject()->layer = kWallLayer;
    wall->gameObject()->tag = "Wall";
    GameObject* ball = GameObject::Create("Ball");
    ball->layer = kPropLayer;
    ball->transform()->SetPosition({5, 1, 0});
    sphere = ball->AddComponent<SphereCollider>();
    // Spans z from 7.5 to 8.5, in front of the wall's face at 9.5, so a forward ray meets it first
    // if triggers count.
    trigger = AddBox("Trigger", {0, 2, 8}, {4, 4, 1});
    trigger->isTrigger = true;
    // Hands the new colliders and their poses to the physics world without running a step.
    Physics::SyncTransforms();
  }

  BoxCollider* AddBox(const char* name, Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }

  test::TestWorld tw;
  BoxCollider* ground = nullptr;
  BoxCollider* wall = nullptr;
  SphereCollider* sphere = nullptr;
  BoxCollider* trigger = nullptr;
};

TEST_F(PhysicsScene, RaycastTable) {
  const uint32_t all = Physics::kAllLayers;
  const auto useGlobal = QueryTriggerInteraction::UseGlobal;
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // object name, or "" for no hit
    float distance;
  };
  // Distances run to the surface, not the centre: the wall at z = 10 is 1 thick, so its face is at
  // 9.5, and the ball at x = 5 with radius 0.5 is met at 4.5. A direction of length 3 still gives
  // metres, and a zero direction gives no hit rather than an error.
  const Case cases[] = {
      {"down onto the ground", {0, 5, 0}, {0, -1, 0}, 100, all, useGlobal, "Ground", 5},
      {"forward passes the trigger, hits the wall", {0, 2, 0}, {0, 0, 1}, 100, all,
       useGlobal, "Wall", 9.5f},
      {"forward with triggers asked", {0, 2, 0}, {0, 0, 1}, 100, all, QueryTriggerInteraction::Collide,
       "Trigger", 7.5f},
      {"wall layer masked out", {0, 2, 0}, {0, 0, 1}, 100, all & ~(1u << kWallLayer),
       useGlobal, "", 0},
      {"too short to reach the wall", {0, 2, 0}, {0, 0, 1}, 9, all, useGlobal, "", 0},
      {"sideways onto the ball, direction not unit", {0, 1, 0}, {3, 0, 0}, 100, all,
       useGlobal, "Ball", 4.5f},
      {"only the prop layer: ball, not ground", {5, 5, 0}, {0, -1, 0}, 100, 1u << kPropLayer,
       useGlobal, "Ball", 3.5f},
      {"zero direction", {0, 5, 0}, {0, 0, 0}, 100, all, useGlobal, "", 0},
      {"endless ray", {0, 2, -1000}, {0, 0, 1}, Physics::kInfinity, all, QueryTriggerInteraction::UseGlobal,
       "Wall", 1009.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    // An empty expected name stands for a miss, and the row then has nothing more to compare.
    ASSERT_EQ(found, c.expected[0] != '\0');
    if (!found) continue;
    ASSERT_TRUE(hit.gameObject);
    EXPECT_EQ(hit.gameObject->name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR((hit.point - c.origin).magnitude(), c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.magnitude(), 1.0f, 1e-4f);
    EXPECT_EQ(hit.collider.get()->gameObject(), hit.gameObject.get());
  }
}

TEST_F(PhysicsScene, HitCarriesNormalAndTag) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.tag, "Wall");
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  // The wall has a collider but no body, so the hit carries none.
  EXPECT_FALSE(hit.rigidbody);
}

TEST_F(PhysicsScene, ExcludedLayersLetQueriesThrough) {
  wall->excludeLayers = 1u << 0;  // a ray looking for layer 0 passes the wall
  Physics::SyncTransforms();
  RaycastHit hit;
  // The mask names the wall's own layer as well, yet one excluded layer in it is enough for the
  // ray to pass. The trigger on layer 0 is not reported by default either.
  EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit, 100, (1u << 0) | (1u << kWallLayer)));
  EXPECT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit, 100, 1u << kWallLayer));
}

TEST_F(PhysicsScene, RaycastAllSortedByDistance) {
  // Starting at z = -5 the ray meets the trigger after 12.5 m and the wall after 14.5 m.
  std::vector<RaycastHit> hits =
      Physics::RaycastAll({0, 2, -5}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggerInteraction::Collide);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name, "Trigger");
  EXPECT_EQ(hits[1].gameObject->name, "Wall");
  EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(PhysicsScene, OverlapSphereInCreationOrder) {
  // Touches ground, ball and trigger when triggers are asked for.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject()->name);
    return out;
  };
  // The sphere reaches down to y = -0.5, into the ground, and its centre lies on the ball's lowest
  // point.
  EXPECT_EQ(names(Physics::OverlapSphere({5, 0.5f, 0}, 1.0f)), (std::vector<std::string>{"Ground", "Ball"}));
  const auto collide = QueryTriggerInteraction::Collide;
  // Spans z from 8 to 10, so it cuts the trigger's back and the wall's front equally deep. The
  // wall comes first only because it was created first.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 2, 9}, 1.0f, Physics::kAllLayers, collide)),
            (std::vector<std::string>{"Wall", "Trigger"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 2, 9}, 1.0f)), (std::vector<std::string>{"Wall"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 50, 0}, 1.0f).empty());
}

TEST_F(PhysicsScene, StaticColliderFollowsItsTransform) {
  wall->transform()->SetPosition({0, 2, 20});
  // No explicit sync here: a step must pick up the moved Transform of a collider without a body.
  tw.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
  wall->gameObject()->SetActive(false);
  // Deactivation takes the collider out of queries at once, with no step in between.
  EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
}

// The sync skips colliders whose Transform and ancestors have not changed: a change anywhere up the
// chain must still carry the collider. A wall 10 m ahead sits under Arm under Rig; each row changes
// one of them, then the ray from the origin straight ahead measures where the wall went.
TEST(PhysicsFollow, AColliderFollowsEveryChangeOfItsAncestors) {
  struct Row {
    const char* change;
    std::function<void(Transform& rig, Transform& arm)> apply;
    float distance;  // metres to the wall's face, or -1 for no hit
  };
  // The face starts at 9.5. Moving the rig by 5 gives 14.5; turning the arm puts the wall behind
  // the ray; doubling z puts the centre at 20 and the half thickness at 1, so 19; re-parenting
  // keeps the local pose, so the wall stands at 20 + 10 and its face at 29.5.
  const Row rows[] = {
      {"rig moved", [](Transform& rig, Transform&) { rig.SetLocalPosition({0, 0, 5}); }, 14.5f},
      {"arm turned round", [](Transform&, Transform& arm) { arm.SetLocalRotation(Quaternion::Euler(0, 180, 0)); }, -1},
      {"rig stretched", [](Transform& rig, Transform&) { rig.SetLocalScale({1, 1, 2}); }, 19},
      {"arm re-parented", [](Transform&, Transform& arm) {
         GameObject* far = GameObject::Create("Far");
         far->transform()->SetPosition({0, 0, 20});
         arm.SetParent(far->transform(), false);
       }, 29.5f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.change);
    // A new world for each row, so one change cannot carry over into the next.
    test::TestWorld tw;
    Transform* rig = GameObject::Create("Rig")->transform();
    Transform* arm = GameObject::Create("Arm", rig)->transform();
    GameObject* wall = GameObject::Create("Wall", arm);
    wall->transform()->SetLocalPosition({0, 2, 10});
    wall->AddComponent<BoxCollider>()->size = {10, 4, 1};
    // The second step runs with nothing changed, so the chain is at rest when the row's change
    // comes.
    tw.Step(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    r.apply(*rig, *arm);
    tw.Step();
    const bool found = Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit);
    EXPECT_EQ(found, r.distance >= 0);
    if (found && r.distance >= 0) {
      EXPECT_NEAR(hit.distance, r.distance, 1e-3f);
    }
  }
}

TEST_F(PhysicsScene, ClosestPoint) {
  EXPECT_NEAR(Vector3::Distance(ground->ClosestPoint({3, 10, 4}), {3, 0, 4}), 0, 1e-4f);
  EXPECT_NEAR(Vector3::Distance(sphere->ClosestPoint({5, 1, 10}), {5, 1, 0.5f}), 0, 1e-4f);
  // A point inside the collider is returned as it is, not pushed out to the surface.
  EXPECT_NEAR(Vector3::Distance(sphere->ClosestPoint({5, 1.1f, 0}), {5, 1.1f, 0}), 0, 1e-4f);  // inside
  GameObject* go = GameObject::Create("Capsule");
  go->transform()->SetPosition({0, 0, -20});
  go->transform()->SetEulerAngles({0, 0, 90});  // the Y axis now lies along -X
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 4;
  // The height of 4 includes the round caps, so the tip is 2 m from the centre.
  EXPECT_NEAR(Vector3::Distance(capsule->ClosestPoint({-10, 0, -20}), {-2, 0, -20}), 0, 1e-4f);
  // x = 1 is within the straight part, which runs 1.5 m each way, so the nearest point is on the
  // side, one radius up.
  EXPECT_NEAR(Vector3::Distance(capsule->ClosestPoint({1, 5, -20}), {1, 0.5f, -20}), 0, 1e-4f);
}

TEST(PhysicsMesh, RayHitsATriangleMesh) {
  test::TestWorld tw;
  GameObject* go = GameObject::Create("Floor");
  go->transform()->SetPosition({0, 1, 0});
  auto* mesh = go->AddComponent<MeshCollider>();
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Two triangles share the diagonal from corner 0 to corner 2, both wound to face up, towards the
  // ray.
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  // Called after both arrays are filled, since the collision shape is built from them.
  mesh->Rebuild();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 4, 1}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  // The point lies beyond the edge at z = 5, so it is brought back to that edge and down to the
  // floor's height of 1.
  EXPECT_NEAR(Vector3::Distance(mesh->ClosestPoint({1, 3, 9}), {1, 1, 5}), 0, 1e-4f);
}

}  // namespace
}  // namespace gv
