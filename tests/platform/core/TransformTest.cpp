/*
 * Checks that world positions, directions and scales follow from the local values along a parent
 * chain, and that lookups and reparenting keep the hierarchy sound. The first test uses worked
 * numbers, the second compares each read with a matrix product built from the local values, and
 * the third covers paths, inactive objects and cycles. Transforms are reached through GameObjects,
 * so each test first creates a TestWorld.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Transform, ChildrenFollowTheirParentAndKeepTheirPlaceWhenReparented) {
  TestWorld tw;
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});  // +Z forward turns to +X
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child", parent->transform());
  // One unit forward, doubled by the parent's scale and turned to +X, is 2 along X; added to the
  // parent's 10 it gives 12.
  child->transform()->SetLocalPosition({0, 0, 1});

  ExpectNear(child->transform()->position(), {12, 0, 0}, "local offset rotated and scaled");
  ExpectNear(child->transform()->forward(), {1, 0, 0}, "the parent's turn carries the child");

  parent->transform()->Translate({0, 5, 0});
  ExpectNear(child->transform()->position(), {12, 5, 0}, "a moved parent carries the child");

  child->transform()->SetParent(nullptr);
  ExpectNear(child->transform()->position(), {12, 5, 0}, "world position stays");
  ExpectNear(child->transform()->lossyScale(), {2, 2, 2}, "world scale stays");

  // Without a parent the local values equal the world values, (12, 5, 0). Passing false keeps
  // those numbers as local ones, so the child moves in the world instead of staying put.
  child->transform()->SetParent(parent->transform(), false);
  ExpectNear(child->transform()->localPosition(), {12, 5, 0}, "local values kept when asked");
}

// World values are kept between reads: after any change up the chain, a read gives what the
// local values of the whole chain make, here composed by hand.
TEST(Transform, WorldValuesFollowEveryChangeUpTheChain) {
  TestWorld tw;
  Transform* top = GameObject::Create("top")->transform();
  Transform* other = GameObject::Create("other")->transform();
  Transform* mid = GameObject::Create("mid", top)->transform();
  Transform* leaf = GameObject::Create("leaf", mid)->transform();
  other->SetPosition({-3, 1, 2});
  leaf->SetLocalPosition({0, 0, 1});
  auto local = [](const Transform* t) { return Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()); };
  auto check = [&](const char* what) {
    Matrix4x4 world = local(leaf);
    Quaternion turn = leaf->localRotation();
    for (const Transform* t = leaf->parent(); t; t = t->parent()) {
      // The ancestor goes on the left: a point passes through the leaf's matrix first and the
      // top's last. The rotation is composed in the same order.
      world = local(t) * world;
      turn = t->localRotation() * turn;
    }
    ExpectNear(leaf->position(), world.MultiplyPoint3x4(Vector3::zero), what);
    ExpectNear(leaf->forward(), turn * Vector3::forward, what);
    // Reads the inverse direction too, which would show a stale inverse even where the forward
    // matrix is right.
    ExpectNear(leaf->InverseTransformPoint({1, 2, 3}), world.inverse().MultiplyPoint3x4({1, 2, 3}), what);
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // Order matters: the changes build on each other. The middle has to be under the other parent
  // before that parent turns, and the old parent moves only after losing it.
  const Change changes[] = {
      {"the top moves", [&] { top->SetPosition({5, 0, 0}); }},
      {"the top turns", [&] { top->SetEulerAngles({0, 90, 0}); }},
      {"the middle grows", [&] { mid->SetLocalScale({2, 2, 2}); }},
      {"the middle is placed in the world", [&] { mid->SetPosition({1, 1, 1}); }},
      {"the leaf turns", [&] { leaf->SetLocalEulerAngles({30, 0, 0}); }},
      {"the middle moves to another parent", [&] { mid->SetParent(other, false); }},
      {"the new parent turns", [&] { other->SetEulerAngles({0, 0, 45}); }},
      {"the old parent moves, which carries nothing now", [&] { top->Translate({0, 9, 0}); }},
      {"the middle leaves its parent", [&] { mid->SetParent(nullptr); }},
  };
  // Reads everything once before the first change, so that values are already kept and a change
  // that failed to refresh them would show.
  check("at the start");
  for (const Change& c : changes) {
    c.apply();
    check(c.what);
    check(c.what);  // a second read, from what was kept
  }
}

TEST(Transform, FindByPathAndNoCycles) {
  TestWorld tw;
  GameObject* panel = GameObject::Create("PausePanel");
  // The last argument creates the button inactive, which is what separates the two lookups below.
  GameObject* button = GameObject::Create("RestartButton", panel->transform(), false);
  EXPECT_EQ(panel->transform()->Find("RestartButton"), button->transform()) << "inactive children are found";
  EXPECT_EQ(GameObject::Find("PausePanel/RestartButton"), nullptr) << "GameObject::Find wants active objects";
  button->SetActive(true);
  EXPECT_EQ(GameObject::Find("PausePanel/RestartButton"), button);
  // The button is already a child of the panel. The refusal leaves the panel at the root, so its
  // parent is still null.
  panel->transform()->SetParent(button->transform());  // refused: would make a cycle
  EXPECT_EQ(panel->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace gv::test
