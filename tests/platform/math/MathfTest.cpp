/*
 * Checks the scalar maths helpers: wrapping, angles, rounding to int, interpolation and damped
 * motion. Tables of inputs and expected results cover the pure functions, with SCOPED_TRACE naming
 * the row that fails. The damping tests instead run a loop, feeding each result and the velocity,
 * which SmoothDamp updates by reference, into the next call. Edge cases such as zero length, zero
 * time, NaN and huge values have fixed expected results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/math/Math.hpp"

namespace gv {
namespace {

struct WrapCase {
  float t, length, repeat, pingPong;
};

TEST(Mathf, RepeatAndPingPongTable) {
  // Columns are t, length, Repeat, PingPong. PingPong goes up and back over twice the length: for
  // t = 3 and length 2 it has passed 2 and returned to 1. Negative t wraps upward, so Repeat(-1,
  // 2) is 1, not -1.
  const WrapCase cases[] = {
      {0, 2, 0, 0},          {1, 2, 1, 1}, {2, 2, 0, 2},  {3, 2, 1, 1},
      {4, 2, 0, 0},          {5, 2, 1, 1}, {-1, 2, 1, 1}, {-3, 2, 1, 1},
      {7.5f, 2.5f, 0, 2.5f}, {0, 0, 0, 0}, {5, 0, 0, 0},  {5, -2, 0, 0},  // no length: 0, not NaN
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f);
  }
  // A hair below zero rounds onto the length itself, which is the same place as 0.
  const float r = Mathf::Repeat(-1e-7f, 360.0f);
  // Neighbouring floats near 360 are about 3e-5 apart, so 360 - 1e-7 is stored as 360. The result
  // range includes 0 but excludes the length.
  EXPECT_GE(r, 0.0f);
  EXPECT_LT(r, 360.0f);
}

TEST(Mathf, AngleTable) {
  struct Case {
    float current, target, delta;
  };
  // Results lie above -180 and up to 180, so a half turn comes out as +180 from either side. Whole
  // turns drop out: 45 to 405 is 0.
  const Case cases[] = {{0, 90, 90},    {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                        {0, -180, 180}, {720, 45, 45}, {45, 405, 0},  {-10, 10, 20},  {179, -179, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
  }
  // Across the wrap the short way round, and never past the target.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
  // The gap is 20 degrees and the step 30, so the result is the target itself, compared exactly.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
  // Halfway is 350 + 10 = 360, the same direction as 0. Comparing through DeltaAngle accepts
  // either form.
  EXPECT_NEAR(Mathf::DeltaAngle(0, Mathf::LerpAngle(350, 10, 0.5f)), 0, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 7), 370, 1e-4f);  // t clamped to 1
}

TEST(Mathf, IntConversionsRoundHalfToEvenAndSaturate) {
  struct Case {
    float f;
    int round, floor, ceil;
  };
  // Columns are input, round, floor, ceil. Halves go to the even neighbour, so 2.5 gives 2 and 3.5
  // gives 4. A plain C++ cast of 1e20 or NaN to int is undefined, hence the fixed results in the
  // last rows.
  const Case cases[] = {{2.5f, 2, 2, 3},
                        {3.5f, 4, 3, 4},
                        {-2.5f, -2, -3, -2},
                        {-0.5f, 0, -1, 0},
                        {2.4f, 2, 2, 3},
                        {2.6f, 3, 2, 3},
                        {-1.5f, -2, -2, -1},
                        {7, 7, 7, 7},
                        {1e20f, INT_MAX, INT_MAX, INT_MAX},
                        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
                        {NAN, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(Mathf::RoundToInt(c.f), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.f), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.f), c.ceil);
  }
}

TEST(Mathf, SmallHelpers) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  // An empty range gives 0 instead of dividing by zero.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::SmoothStep(2, 4, 0), 2.0f);
  EXPECT_EQ(Mathf::SmoothStep(2, 4, 1), 4.0f);
  EXPECT_EQ(Mathf::SmoothStep(2, 4, 0.5f), 3.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  // The tolerance grows with the values: 0.5 is accepted at a million, while 0.001 is refused at
  // 1.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
}

// Runs a SmoothDamp for `seconds` of 60 Hz frames, checking every frame.
void ExpectSmoothDampApproach(float start, float target, float smoothTime, float maxSpeed, float dt) {
  float value = start;
  float velocity = 0;
  // Multiplying by the sign lets the same two checks serve rising and falling motion.
  const float direction = Mathf::Sign(target - start);
  for (int frame = 0; frame < static_cast<int>(3.0f / dt); ++frame) {
    const float next = Mathf::SmoothDamp(value, target, velocity, smoothTime, maxSpeed, dt);
    ASSERT_GE((next - value) * direction, 0) << "moved away at frame " << frame;
    ASSERT_LE((next - target) * direction, 0) << "overshot at frame " << frame;
    // The factor leaves room for rounding. With an infinite maxSpeed the limit is infinite too, so
    // this check has an effect only in the speed-limited run.
    ASSERT_LE(std::abs(next - value), maxSpeed * dt * 1.001f) << "too fast at frame " << frame;
    value = next;
  }
  EXPECT_NEAR(value, target, 1e-3f);
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershootAndWithinMaxSpeed) {
  ExpectSmoothDampApproach(0, 10, 0.3f, Mathf::Infinity, 1.0f / 60);
  ExpectSmoothDampApproach(10, -5, 0.1f, Mathf::Infinity, 1.0f / 60);
  // At 2 units a second, the 4 units take at least 2 of the 3 seconds.
  ExpectSmoothDampApproach(0, 4, 0.2f, 2.0f, 1.0f / 60);         // speed-limited most of the way
  ExpectSmoothDampApproach(0, 10, 0.3f, Mathf::Infinity, 0.5f);  // long frames stay stable
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeStaysPut) {
  // A paused frame: nothing moves, and at rest on the target the velocity must not become NaN.
  float velocity = 3;
  EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::Infinity, 0), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
  velocity = 0;
  EXPECT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.3f, Mathf::Infinity, 0), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampAngleTakesTheShortWayRound) {
  float angle = 350;
  float velocity = 0;
  for (int frame = 0; frame < 180; ++frame) {
    const float next = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
    // The angle is not wrapped: it climbs from 350 towards 370, so any decrease means a turn the
    // other way. DeltaAngle then treats 370 and 10 as equal.
    ASSERT_GE(next, angle) << "turned the long way at frame " << frame;
    angle = next;
  }
  EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0, 1e-2f);
}

}  // namespace
}  // namespace gv
