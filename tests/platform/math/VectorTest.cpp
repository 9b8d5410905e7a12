/*
 * Checks the vector operations on small cases with known answers, mostly for Vector3 with a few
 * Vector2 counterparts. Single-call functions are compared directly or through tables. The
 * stepping functions are run in loops that feed each result into the next call, so both the limit
 * on a step and the final landing are covered. Near is used where rounding is expected, and
 * EXPECT_EQ where the result should be the target or input itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Near.hpp"
#include "platform/math/Math.hpp"

namespace gv {
namespace {

using test::Near;

TEST(Vector3, AxesAreLeftHanded) {
  // The order of the operands sets the sign: up crossed with right would give back instead of
  // forward.
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(-Vector3::forward, Vector3::back);
  EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3::one, Vector3(1, 3, 5));
}

TEST(Vector3, NormalizedOfATinyVectorIsZero) {
  // Below a minimum length the direction is treated as missing, and the result is zero instead of
  // a unit vector made from rounding noise.
  EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero);
  Vector3 v{0, 3, 4};
  v.Normalize();
  EXPECT_TRUE(Near(v, {0, 0.6f, 0.8f}));
  EXPECT_EQ(Vector2(1e-7f, 0).normalized(), Vector2::zero);
}

TEST(Vector3, AnglesTable) {
  struct Case {
    Vector3 from, to;
    float angle, signedAboutUp;
  };
  // Lengths must not matter, hence the row with 5 * forward. Opposite vectors have a zero cross
  // product, which gives no sign, and the expected signed angle is then +180. A zero vector has no
  // direction and yields 0.
  const Case cases[] = {
      {Vector3::forward, Vector3::right, 90, 90},  // a positive yaw turns forward to right
      {Vector3::right, Vector3::forward, 90, -90}, {Vector3::forward, Vector3::back, 180, 180},
      {Vector3::forward, {1, 0, 1}, 45, 45},       {Vector3::forward, 5.0f * Vector3::forward, 0, 0},
      {Vector3::zero, Vector3::right, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up), c.signedAboutUp, 1e-4f);
  }
  // Tiny angles keep their precision (an acos of the dot product would give 0 here).
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * Mathf::Rad2Deg, 1e-6f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90, 1e-4f);
  EXPECT_NEAR(Vector2::Angle(Vector2::up, Vector2::right), 90, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
  const Vector3 v{3, 4, 5};
  // The length of the normal must cancel out: the dot product is 8, divided by the squared length
  // 4 gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
  EXPECT_TRUE(Near(Vector3::Project(v, 2.0f * Vector3::up), {0, 4, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up), {3, 0, 5}));
  // A zero normal has a squared length of 0, so this case must not reach that division.
  EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), Vector3(0, 1, 0));
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2), Vector3::one);
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2), 2.0f * Vector3::one);
}

TEST(Vector3, MoveTowardsStepsByMaxAndLandsExactly) {
  const Vector3 target{3, 0, 4};
  Vector3 p = Vector3::zero;
  p = Vector3::MoveTowards(p, target, 2);
  // The target is 5 away, so a step of 2 covers two fifths of (3, 0, 4). Two steps leave 1, less
  // than the limit, and the third must land instead of passing the target.
  EXPECT_TRUE(Near(p, {1.2f, 0, 1.6f}));
  p = Vector3::MoveTowards(p, target, 2);
  p = Vector3::MoveTowards(p, target, 2);
  EXPECT_EQ(p, target);
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 5), Vector2(0, 1));
}

TEST(Vector3, SmoothDampReachesTargetWithoutOvershootAndWithinMaxSpeed) {
  struct Case {
    Vector3 start, target;
    float smoothTime, maxSpeed;
  };
  const Case cases[] = {{Vector3::zero, {3, 0, 4}, 0.3f, Mathf::Infinity},
                        {{1, 2, 3}, {-4, 0, 8}, 0.1f, Mathf::Infinity},
                        {Vector3::zero, {0, 0, 6}, 0.3f, 3.0f}};
  const float dt = 1.0f / 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " max " << c.maxSpeed);
    const Vector3 direction = (c.target - c.start).normalized();
    Vector3 p = c.start;
    // SmoothDamp reads and updates this velocity, so it has to live across the frames. A fresh one
    // in each pass would restart the motion from rest.
    Vector3 velocity;
    for (int frame = 0; frame < 240; ++frame) {
      const Vector3 next = Vector3::SmoothDamp(p, c.target, velocity, c.smoothTime, c.maxSpeed, dt);
      // The dot product is negative before the target, zero level with it and positive beyond, so
      // this catches overshoot for any direction of travel.
      ASSERT_LE(Vector3::Dot(next - c.target, direction), 1e-6f) << "overshot at frame " << frame;
      // This limit binds only in the last row, where 3 per second allows 0.05 a frame. Six units
      // then need at least 2 of the 4 simulated seconds.
      ASSERT_LE(Vector3::Distance(next, p), c.maxSpeed * dt * 1.001f) << "too fast at frame " << frame;
      p = next;
    }
    EXPECT_TRUE(Near(p, c.target, 1e-3f));
  }
  Vector3 velocity{1, 0, 0};
  // With no time passed the position must stay put, even though the velocity is not zero.
  EXPECT_EQ(Vector3::SmoothDamp(Vector3::one, Vector3::zero, velocity, 0.3f, Mathf::Infinity, 0),
            Vector3::one);
  // One long frame comes close without passing the target.
  Vector2 velocity2;
  // One second is ten smoothing times.
  const Vector2 longStep = Vector2::SmoothDamp({0, 0}, {1, 1}, velocity2, 0.1f, Mathf::Infinity, 1);
  EXPECT_TRUE(Near(longStep, {1, 1}, 0.02f));
  EXPECT_LE(longStep.x, 1.0f);
}

TEST(Vector3, RotateTowardsTurnsAndStretchesByAtMostTheLimits) {
  const Vector3 target{0, 0, 4};  // forward, length 4
  const float maxRadians = 10 * Mathf::Deg2Rad;
  Vector3 v{2, 0, 0};  // right, length 2
  // Nine steps of 10 degrees make the quarter turn from right to forward, while the length grows
  // from 2 to 2.9.
  for (int step = 0; step < 9; ++step) {
    const Vector3 next = Vector3::RotateTowards(v, target, maxRadians, 0.1f);
    EXPECT_NEAR(Vector3::Angle(v, next), 10, 1e-3f);
    EXPECT_NEAR(next.magnitude() - v.magnitude(), 0.1f, 1e-5f);
    EXPECT_NEAR(next.y, 0, 1e-6f);  // stays in the plane of the two
    v = next;
  }
  EXPECT_NEAR(Vector3::Angle(v, target), 0, 1e-3f);
  // The remaining 1.1 of length takes eleven steps of 0.1. The twelfth leaves room for rounding
  // and must stay on the target.
  for (int step = 0; step < 12; ++step) v = Vector3::RotateTowards(v, target, maxRadians, 0.1f);
  EXPECT_EQ(v, target);
}

TEST(Vector3, RotateTowardsHandlesOppositeAndTurningAway) {
  const Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::back, 90 * Mathf::Deg2Rad, 0);
  // Opposite vectors define no plane to turn in, so the test accepts any direction at 90 degrees.
  EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 90, 1e-3f);
  EXPECT_NEAR(turned.magnitude(), 1, 1e-6f);
  // A negative angle turns away, but not past the opposite direction.
  const Vector3 away = Vector3::RotateTowards(Vector3::right, Vector3::forward, -Mathf::PI, 0);
  // Right is already 90 degrees from forward, so only 90 of the 180 degrees asked for are turned
  // before it points to back.
  EXPECT_TRUE(Near(away, Vector3::back));
  // With no direction only the length moves.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero, {0, 0, 4}, 1, 1), {0, 0, 1}));
}

TEST(Vector3, SlerpFollowsTheArcAndBlendsTheLength) {
  const Vector3 a = Vector3::forward;
  const Vector3 b = 3.0f * Vector3::right;
  const Vector3 mid = Vector3::Slerp(a, b, 0.5f);
  EXPECT_NEAR(Vector3::Angle(a, mid), 45, 1e-3f);
  // Direction and length blend separately: half of 90 degrees, and halfway from length 1 to 3. A
  // straight blend would be only about 1.58 long.
  EXPECT_NEAR(mid.magnitude(), 2, 1e-5f);
  EXPECT_EQ(Vector3::Slerp(a, b, 0), a);
  EXPECT_EQ(Vector3::Slerp(a, b, 1.5f), b);
  const Vector3 across = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
  EXPECT_NEAR(Vector3::Angle(across, Vector3::forward), 90, 1e-3f);
}

}  // namespace
}  // namespace gv
