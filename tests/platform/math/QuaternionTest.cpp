/*
 * Pins the rotation conventions of Quaternion and the edge cases of its interpolation. Tables of
 * inputs run through one loop per test, with SCOPED_TRACE naming the row that failed. Euler and
 * AngleAxis are checked first against hand-worked axes and then against each other, and the later
 * tests use them as the yardstick for LookRotation, Slerp and RotateTowards. A change of turning
 * direction or of Euler order therefore fails in the conventions table as well as in the tests
 * built on it.
 */
#include <gtest/gtest.h>

#include "Near.hpp"
#include "platform/math/Math.hpp"

namespace gv {
namespace {

using test::Near;
using test::SameRotation;

TEST(Quaternion, RotationConventionsTable) {
  struct Case {
    const char* what;
    Quaternion rotation;
    Vector3 input, expected;
  };
  // The row with three angles pins the order. Roll takes right to up, pitch takes up to forward,
  // and yaw takes forward back to right. Yaw first would send right to back, then up, then left,
  // so the reverse order cannot pass.
  const Case cases[] = {
      {"yaw +90 turns forward to right (clockwise from above)", Quaternion::Euler(0, 90, 0), Vector3::forward,
       Vector3::right},
      {"yaw +90 turns right to back", Quaternion::Euler(0, 90, 0), Vector3::right, Vector3::back},
      {"pitch +90 tips forward down", Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
      {"roll +90 turns right to up", Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
      {"roll +90 turns up to left", Quaternion::Euler(0, 0, 90), Vector3::up, Vector3::left},
      {"AngleAxis about up is a yaw", Quaternion::AngleAxis(90, Vector3::up), Vector3::forward,
       Vector3::right},
      {"AngleAxis normalizes its axis", Quaternion::AngleAxis(180, {0, 5, 0}), Vector3::right, Vector3::left},
      {"roll first: right rolls to up, pitches to forward, yaws to right", Quaternion::Euler(90, 90, 90),
       Vector3::right, Vector3::right},
      {"the identity", Quaternion::identity, Vector3(1, 2, 3), Vector3(1, 2, 3)},
      {"a default quaternion is the identity", Quaternion(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
  }
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
  const Vector3 angles[] = {{30, 40, 50}, {-70, 200, 15}, {10, -20, 300}};
  const Vector3 v{0.3f, -1.2f, 2.0f};
  for (const Vector3& e : angles) {
    SCOPED_TRACE(e);
    const Quaternion yaw = Quaternion::AngleAxis(e.y, Vector3::up);
    const Quaternion pitch = Quaternion::AngleAxis(e.x, Vector3::right);
    const Quaternion roll = Quaternion::AngleAxis(e.z, Vector3::forward);
    // In a product the right-hand factor acts first, so yaw * pitch * roll rolls, then pitches,
    // then yaws. The next check applies the three turns to a vector one by one, which also ties
    // the quaternion product to nested rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), yaw * pitch * roll));
    EXPECT_TRUE(Near(Quaternion::Euler(e) * v, yaw * (pitch * (roll * v)), 1e-5f));
  }
}

TEST(Quaternion, EulerAnglesRoundTripAwayFromGimbalLock) {
  // Every pitch here lies within 90 degrees of level once wrapped, such as 359 for -1 and 270.5
  // for -89.5. A pitch of 100 would not do: it names the same rotation as pitch 80 with yaw and
  // roll each turned by 180, so comparing angle by angle would fail on a correct result.
  const Vector3 angles[] = {{0, 0, 0},     {10, 20, 30}, {-30, 45, 170},  {80, 300, 10},
                            {359, 1, 181}, {-89, 0, 0},  {45, -135, -60}, {270.5f, 90, 0.25f}};
  for (const Vector3& e : angles) {
    SCOPED_TRACE(e);
    const Vector3 back = Quaternion::Euler(e).eulerAngles();
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
    // The angles come back in [0, 360), so an input of -30 returns as 330. DeltaAngle compares
    // them around the circle and gives 0, where a plain difference would give 360.
    EXPECT_NEAR(Mathf::DeltaAngle(back.x, e.x), 0, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(back.y, e.y), 0, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(back.z, e.z), 0, 1e-3f);
  }
  // Every rotation, gimbal lock or not, comes back as the same rotation.
  RandomSource random(3);
  // The fixed seed makes a failing draw repeatable. Rotations are compared here instead of angles,
  // because a random draw may sit close to gimbal lock, where yaw and roll are poorly told apart.
  for (int i = 0; i < 2000; ++i) {
    const Quaternion q = random.rotationUniform();
    ASSERT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.02f)) << "draw " << i;
  }
}

TEST(Quaternion, EulerAnglesAtGimbalLockFoldRollIntoYaw) {
  // With pitch at 90 or -90, yaw and roll turn about the same line, so only one combined angle is
  // left. At pitch 90 it is yaw minus roll: (90, 30, 40) equals (90, 350, 0). At pitch -90 it is
  // their sum: (-90, 10, 20) equals (-90, 30, 0).
  const Vector3 angles[] = {{90, 30, 40}, {-90, 10, 20}, {90, 0, 90}};
  for (const Vector3& e : angles) {
    SCOPED_TRACE(e);
    const Quaternion q = Quaternion::Euler(e);
    const Vector3 back = q.eulerAngles();
    EXPECT_EQ(back.z, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.01f));
  }
}

TEST(Quaternion, LookRotationOfTheAxes) {
  struct Case {
    Vector3 forward, up;
  };
  const Case cases[] = {{Vector3::forward, Vector3::up},   {Vector3::right, Vector3::up},
                        {Vector3::back, Vector3::up},      {Vector3::left, Vector3::up},
                        {{1, 1, 0}, Vector3::up},          {{0, -2, 5}, Vector3::up},
                        {Vector3::forward, Vector3::right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    // Some rows are not of unit length, while a rotated axis is. For forward (1, 1, 0) and up, the
    // expected forward is (0.707, 0.707, 0) and the expected up is (-0.707, 0.707, 0).
    const Vector3 f = c.forward.normalized();
    EXPECT_TRUE(Near(q * Vector3::forward, f));
    // Up as close to the asked-for up as a frame with that forward allows.
    EXPECT_TRUE(Near(q * Vector3::up, Vector3::ProjectOnPlane(c.up, f).normalized()));
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  // Degenerate: no forward gives the identity; a forward along up still looks that way.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  // Only the forward axis can be checked here. Up projected on the plane across this forward is
  // zero, so it settles no roll.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down));
}

TEST(Quaternion, FromToRotationAndInverse) {
  // Opposite vectors fix no single axis, so the checks accept any half turn that lands on the
  // target. The last pair is only about 0.0057 degrees apart, yet well above the angle tolerance,
  // so returning the identity for it would fail.
  const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                              {Vector3::forward, Vector3::back},
                              {Vector3::up, Vector3::down},
                              {{1, 2, 3}, {-3, 0.5f, 2}},
                              {{1, 0, 0}, {1, 1e-4f, 0}}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << p[0] << " -> " << p[1]);
    const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    EXPECT_TRUE(Near(q * p[0].normalized(), p[1].normalized()));
    // Equal angles mean the shortest turn. A rotation with extra twist about the target would
    // still land on it but would turn further.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(p[0], p[1]), 1e-3f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p[0]), p[0]));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, AngleIsThatOfTheRotationBetween) {
  const Quaternion q = Quaternion::Euler(10, 30, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 30, 0)), 30, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0, 1e-4f);  // q and -q are one rotation
  // The turn between q and q * r is r itself, whatever q is, so the expected angle is the 170 that
  // was multiplied in.
  EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(170, Vector3::right)), 170, 1e-3f);
  // The cosine of half this angle differs from 1 by about 4e-9, which a float cannot hold. An acos
  // of the dot product would therefore give 0.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(0.01f, Vector3::up)), 0.01f,
              1e-5f);
}

TEST(Quaternion, SlerpTurnsAtConstantSpeedTheShortWay) {
  const Quaternion a = Quaternion::Euler(0, 20, 0);
  const Quaternion b = Quaternion::Euler(0, 140, 0);
  for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) {
    SCOPED_TRACE(t);
    // The span is 120 degrees, so t = 0.25 must give yaw 50. A normalized linear blend would lag
    // at about 48; it agrees with the arc at the midpoint, hence the uneven values of t.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, t), Quaternion::Euler(0, 20 + 120 * t, 0)));
  }
  EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
  // Slerp clamps t to 1, while SlerpUnclamped carries on past b: 20 + 1.5 * 120 = 200.
  EXPECT_EQ(Quaternion::Slerp(a, b, 3), b);
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 200, 0)));
  // The same rotation written as -b still gives the short way.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 80, 0)));
  // Yaw from 350 to 10 passes through 0, not 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                           Quaternion::identity));
  const Quaternion lerped = Quaternion::Lerp(a, b, 2);
  EXPECT_TRUE(SameRotation(lerped, b));
  EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1, 1e-6f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimitAndLands) {
  const Quaternion target = Quaternion::Euler(20, 165, 0);
  const float total = Quaternion::Angle(Quaternion::identity, target);
  Quaternion q = Quaternion::identity;
  float remaining = total;
  int steps = 0;
  // The cap of 100 only keeps a step that never lands from looping forever. No two rotations are
  // more than 180 degrees apart, so 18 steps of 10 are enough.
  while (q != target && steps < 100) {
    const Quaternion next = Quaternion::RotateTowards(q, target, 10);
    EXPECT_LE(Quaternion::Angle(q, next), 10.001f);
    const float nextRemaining = Quaternion::Angle(next, target);
    EXPECT_LT(nextRemaining, remaining);
    remaining = nextRemaining;
    q = next;
    ++steps;
  }
  EXPECT_EQ(q, target);
  // The target is about 165.2 degrees away: sixteen full steps cover 160 and a seventeenth,
  // shorter one lands on it.
  EXPECT_EQ(steps, static_cast<int>(std::ceil(total / 10)));
  // Turning away stops at the opposite rotation.
  const Quaternion away = Quaternion::RotateTowards(Quaternion::Euler(0, 10, 0), Quaternion::identity, -500);
  // The start is already 10 degrees from the identity, so only 170 of the 500 degrees can be used
  // before the turn reaches the far side.
  EXPECT_NEAR(Quaternion::Angle(away, Quaternion::identity), 180, 1e-2f);
}

}  // namespace
}  // namespace gv
