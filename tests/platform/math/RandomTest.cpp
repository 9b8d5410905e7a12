#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "Near.hpp"
#include "platform/math/Math.hpp"

namespace gv {
namespace {

TEST(RandomSource, MatchesTheReferenceGeneratorBitForBit) {
  // xoshiro128** seeded through SplitMix64: fixed numbers, so a change of algorithm, of seeding
  // or of platform shows here first.
  RandomSource zero(0);
  EXPECT_EQ(zero.state(), (RandomSource::State{{0x7b1dcdafu, 0xe220a839u, 0xa1b965f4u, 0x6e789e6au}}));
  const uint32_t expected0[] = {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u, 0x5c95a8dau, 0x60dea056u};
  for (uint32_t e : expected0) EXPECT_EQ(zero.NextUInt(), e);
  RandomSource fortyTwo(42);
  const uint32_t expected42[] = {0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u};
  for (uint32_t e : expected42) EXPECT_EQ(fortyTwo.NextUInt(), e);
}

// Every kind of draw, as raw bytes, so equal means byte for byte.
std::vector<unsigned char> DrawEverything(RandomSource& r) {
  std::vector<unsigned char> bytes;
  auto put = [&bytes](const auto& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    bytes.insert(bytes.end(), p, p + sizeof v);
  };
  for (int i = 0; i < 50; ++i) {
    put(r.Range(-5, 17));
    put(r.Range(-2.5f, 8.0f));
    put(r.value());
    put(r.insideUnitCircle());
    put(r.insideUnitSphere());
    put(r.onUnitSphere());
    put(r.rotationUniform());
  }
  return bytes;
}

TEST(RandomSource, SameSeedSameSequenceAndStateRestores) {
  RandomSource a(1234), b(1234), c(1235);
  const auto first = DrawEverything(a);
  EXPECT_EQ(first, DrawEverything(b));
  EXPECT_NE(first, DrawEverything(c));

  const RandomSource::State saved = a.state();
  const auto next = DrawEverything(a);
  a.SetState(saved);
  EXPECT_EQ(DrawEverything(a), next);
  a.InitState(1234);
  EXPECT_EQ(DrawEverything(a), first);
}

TEST(RandomSource, IntRangeExcludesMaxAndCoversTheRest) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 3}, {-2, 2}, {5, 6}, {-10, -7}};
  RandomSource r(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    std::vector<int> counts(static_cast<size_t>(c.max - c.min), 0);
    for (int i = 0; i < 4000; ++i) {
      const int v = r.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++counts[static_cast<size_t>(v - c.min)];
    }
    // Each value near its share of the draws (well beyond chance if the spread were uneven).
    for (int n : counts) EXPECT_NEAR(n, 4000.0 / counts.size(), 4000.0 / counts.size() * 0.15);
  }
  EXPECT_EQ(r.Range(4, 4), 4);
  EXPECT_EQ(r.Range(9, 3), 9);
  // The widest range neither overflows nor leaves its bounds.
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    const int v = r.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomSource, FloatRangeIncludesBothEnds) {
  RandomSource r(11);
  float lowest = 10, highest = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.Range(-1.0f, 3.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 3.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float u = r.value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_LT(lowest, -0.99f);
  EXPECT_GT(highest, 2.99f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  const float reversed = r.Range(3.0f, 1.0f);
  EXPECT_TRUE(reversed >= 1.0f && reversed <= 3.0f);
}

TEST(RandomSource, PointsAreUniformInsideAndOnTheUnitShapes) {
  RandomSource r(5);
  const int n = 20000;
  int innerCircle = 0, innerBall = 0;
  Vector3 sphereSum, rotatedSum;
  for (int i = 0; i < n; ++i) {
    const Vector2 c = r.insideUnitCircle();
    ASSERT_LE(c.sqrMagnitude(), 1.0f);
    innerCircle += c.magnitude() < 0.5f;
    const Vector3 b = r.insideUnitSphere();
    ASSERT_LE(b.sqrMagnitude(), 1.0f);
    innerBall += b.magnitude() < 0.5f;
    const Vector3 s = r.onUnitSphere();
    ASSERT_NEAR(s.magnitude(), 1.0f, 1e-6f);
    sphereSum += s;
    const Quaternion q = r.rotationUniform();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    rotatedSum += q * Vector3::forward;
  }
  // Uniform in area and volume: a quarter of the disc and an eighth of the ball lie within
  // radius 0.5 (a uniform radius would put half of both there).
  EXPECT_NEAR(innerCircle / double(n), 0.25, 0.02);
  EXPECT_NEAR(innerBall / double(n), 0.125, 0.015);
  // No preferred direction.
  EXPECT_LT((sphereSum / n).magnitude(), 0.03f);
  EXPECT_LT((rotatedSum / n).magnitude(), 0.03f);
}

TEST(Random, SharedSourceFollowsItsSeed) {
  const RandomSource::State saved = Random::state();
  Random::InitState(99);
  RandomSource reference(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
  EXPECT_EQ(Random::value(), reference.value());
  EXPECT_EQ(Random::onUnitSphere(), reference.onUnitSphere());
  Random::SetState(saved);
  EXPECT_EQ(Random::state(), saved);
}

}  // namespace
}  // namespace gv
