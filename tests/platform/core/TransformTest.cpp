#include <gtest/gtest.h>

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
  child->transform()->SetLocalPosition({0, 0, 1});

  ExpectNear(child->transform()->position(), {12, 0, 0}, "local offset rotated and scaled");
  ExpectNear(child->transform()->forward(), {1, 0, 0}, "the parent's turn carries the child");

  parent->transform()->Translate({0, 5, 0});
  ExpectNear(child->transform()->position(), {12, 5, 0}, "a moved parent carries the child");

  child->transform()->SetParent(nullptr);
  ExpectNear(child->transform()->position(), {12, 5, 0}, "world position stays");
  ExpectNear(child->transform()->lossyScale(), {2, 2, 2}, "world scale stays");

  child->transform()->SetParent(parent->transform(), false);
  ExpectNear(child->transform()->localPosition(), {12, 5, 0}, "local values kept when asked");
}

TEST(Transform, FindByPathAndNoCycles) {
  TestWorld tw;
  GameObject* panel = GameObject::Create("PausePanel");
  GameObject* button = GameObject::Create("RestartButton", panel->transform(), false);
  EXPECT_EQ(panel->transform()->Find("RestartButton"), button->transform()) << "inactive children are found";
  EXPECT_EQ(GameObject::Find("PausePanel/RestartButton"), nullptr) << "GameObject::Find wants active objects";
  button->SetActive(true);
  EXPECT_EQ(GameObject::Find("PausePanel/RestartButton"), button);
  panel->transform()->SetParent(button->transform());  // refused: would make a cycle
  EXPECT_EQ(panel->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace gv::test
