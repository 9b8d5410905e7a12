/*
 * Runs tweens on real transforms and checks the path as well as the end: which way a rotation
 * turns, whether moves on separate axes disturb each other, and how far a punch swings. Each test
 * steps a world by whole frames of 1/60 s and reads the transform in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Tweening.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The angle has no sign and is at most 180, so a yaw of 350 reads as 10 and a full turn as 0.
float YawDegreesFromIdentity(const Transform* t) {
  return Quaternion::Angle(Quaternion::identity, t->rotation());
}

TEST(TransformTweens, RotationsTakeTheShortWayUnlessRelative) {
  TestWorld tw;
  GameObject* shortWay = GameObject::Create("short");
  GameObject* spin = GameObject::Create("spin");
  shortWay->transform()->SetEulerAngles({0, 10, 0});
  DORotate(shortWay->transform(), {0, 350, 0}, 1.0f).SetEase(Ease::Linear);
  DOLocalRotate(spin->transform(), {0, 360, 0}, 1.0f).SetEase(Ease::Linear).SetRelative();
  // Halfway, the short way from 10 to 350 has covered 10 of its 20 degrees and stands at 0. The
  // relative turn stands at 180; taken the short way, 360 degrees would be no turn at all.
  tw.Step(30);
  EXPECT_LT(YawDegreesFromIdentity(shortWay->transform()), 0.01f);  // through 0, not through 180
  EXPECT_NEAR(YawDegreesFromIdentity(spin->transform()), 180.0f, 0.01f);
  tw.Step(30);
  EXPECT_NEAR(Quaternion::Angle(shortWay->transform()->rotation(), Quaternion::Euler(0, 350, 0)), 0.0f,
              0.01f);
  EXPECT_NEAR(YawDegreesFromIdentity(spin->transform()), 0.0f, 0.01f);
}

TEST(TransformTweens, AxisMovesOfOneObjectCombine) {
  TestWorld tw;
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({0, 5, 0});
  GameObject* o = GameObject::Create("o", parent->transform());
  DOMoveX(o->transform(), 4, 0.5f);
  DOMoveY(o->transform(), 1, 1.0f);
  // The x move ends at frame 30 and the y move at frame 60, so x must keep its 4 while y is still
  // being written.
  tw.Step(60);
  const Vector3 p = o->transform()->position();
  EXPECT_EQ(p.x, 4.0f);
  EXPECT_EQ(p.y, 1.0f);
  // The moves work in world space: y = 1 under a parent at 5 is -4 locally.
  EXPECT_NEAR(o->transform()->localPosition().y, -4.0f, 1e-5f);
}

TEST(TransformTweens, PunchSwingsOutAndSettlesExactlyOnItsStart) {
  struct Case {
    float elasticity;
    bool swingsBelowStart;
  };
  for (const Case& c : {Case{0.0f, false}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.elasticity);
    TestWorld tw;
    GameObject* badge = GameObject::Create("badge");
    badge->transform()->SetLocalScale({2, 2, 1});
    DOPunchScale(badge->transform(), {1.2f, 1.2f, 1}, 0.5f, 10, c.elasticity);
    float low = 2, high = 2;
    // 30 frames cover the whole 0.5 s, with the extremes sampled in each.
    for (int i = 0; i < 30; ++i) {
      tw.Step();
      low = std::min(low, badge->transform()->localScale().x);
      high = std::max(high, badge->transform()->localScale().x);
    }
    // Frames can miss the true top, so 85 percent of the punch is enough: above 3.02 and at most
    // 3.2.
    EXPECT_GT(high, 2.0f + 1.2f * 0.85f);
    EXPECT_LE(high, 2.0f + 1.2f);
    EXPECT_EQ(low < 2.0f - 0.1f, c.swingsBelowStart);
    EXPECT_GE(low, 2.0f - 1.2f);
    EXPECT_EQ(badge->transform()->localScale().x, 2.0f);
    EXPECT_EQ(badge->transform()->localScale().z, 1.0f);
  }
}

}  // namespace
}  // namespace gv::test
