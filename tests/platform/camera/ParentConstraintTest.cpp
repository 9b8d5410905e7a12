#include "platform/camera/Cameras.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Turns its object every LateUpdate, as a smoother of the camera target does.
class Turner final : public Behaviour {
 public:
  Quaternion heading = Quaternion::Euler(0, 45, 0);

 protected:
  void LateUpdate() override { transform()->SetRotation(heading); }
};

TEST(ParentConstraintTest, FollowsTheSourceWithOffsetsAndLetsGoOfRotationWhenReleased) {
  TestWorld world;
  Transform* soldier = GameObject::Create("Soldier")->transform();
  soldier->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
  GameObject* rig = GameObject::Create("Camera Target");
  auto* constraint = rig->AddComponent<ParentConstraint>();
  auto* turner = rig->AddComponent<Turner>();
  constraint->source = soldier;
  constraint->translationOffset = {0, 1, -2};  // up and behind, in the soldier's frame
  constraint->rotationOffset = {0, 10, 0};     // degrees

  world.Step();
  ExpectNear(rig->transform()->position(), {-1, 1, 0});  // behind a soldier facing +X is -X
  // The constraint runs after LateUpdate, so it wins over the turner while it holds rotation.
  EXPECT_NEAR(Quaternion::Angle(rig->transform()->rotation(), Quaternion::Euler(0, 100, 0)), 0, 0.01f);

  constraint->rotationAxis = ConstraintAxis::None;
  soldier->SetPosition({5, 0, 0});
  world.Step();
  ExpectNear(rig->transform()->position(), {3, 1, 0});
  EXPECT_NEAR(Quaternion::Angle(rig->transform()->rotation(), turner->heading), 0, 0.01f);

  // Only the yaw driven: the pitch the game gives stays.
  constraint->rotationAxis = ConstraintAxis::Y;
  turner->heading = Quaternion::Euler(15, 0, 0);
  world.Step();
  ExpectNear(rig->transform()->eulerAngles(), {15, 100, 0}, 0.01f);
}

// Weighted sources: the object sits at the weighted blend, a source can be swapped at its index
// (an index that does not exist changes nothing), and sources that are gone or weigh nothing drop
// out of the blend; with none left the object stays where it was.
TEST(ParentConstraintTest, WeightedSourcesBlendAndCanBeReplacedAtTheirIndex) {
  TestWorld world;
  Transform* a = GameObject::Create("A")->transform();
  Transform* b = GameObject::Create("B")->transform();
  a->SetPositionAndRotation({0, 0, 0}, Quaternion::Euler(0, 0, 0));
  b->SetPositionAndRotation({4, 0, 8}, Quaternion::Euler(0, 90, 0));
  GameObject* marker = GameObject::Create("Marker");
  auto* constraint = marker->AddComponent<ParentConstraint>();
  constraint->source = GameObject::Create("Ignored")->transform();  // the sources replace it
  constraint->sources = {{a, 1}, {b, 3}};
  world.Step();
  ExpectNear(marker->transform()->position(), {3, 0, 6});
  EXPECT_NEAR(Quaternion::Angle(marker->transform()->rotation(), Quaternion::Euler(0, 67.5f, 0)), 0, 0.01f);

  Transform* c = GameObject::Create("C")->transform();
  c->SetPositionAndRotation({-2, 1, 2}, Quaternion::Euler(0, 180, 0));
  EXPECT_TRUE(constraint->SetSource(1, {c, 1}));
  EXPECT_FALSE(constraint->SetSource(2, {a, 1}));
  EXPECT_FALSE(constraint->SetSource(-1, {a, 1}));
  ASSERT_EQ(constraint->sourceCount(), 2);
  constraint->sources[0].weight = 0;
  world.Step();
  ExpectNear(marker->transform()->position(), {-2, 1, 2});
  EXPECT_NEAR(Quaternion::Angle(marker->transform()->rotation(), Quaternion::Euler(0, 180, 0)), 0, 0.01f);

  GameObject::Destroy(c->gameObject());
  world.Step();
  c = nullptr;
  a->SetPosition({9, 9, 9});
  world.Step();
  ExpectNear(marker->transform()->position(), {-2, 1, 2});  // the weightless source does not pull it
}

}  // namespace
}  // namespace gv::test
