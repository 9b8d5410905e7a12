/*
 * Checks how moves, zone changes and frame stepping alter the calendar time read through DateTime.
 * The tests pin a moment or start from the system's reading, act through WallClock, then compare
 * local and UTC readings. The clock is static state shared between tests, so the fixture hands it
 * back to the system.
 */
#include "platform/core/WallClock.hpp"

#include <gtest/gtest.h>

#include "platform/core/World.hpp"

namespace gv {
namespace {

struct WallClockTest : ::testing::Test {
  ~WallClockTest() override { WallClock::UseSystem(); }
};

TEST_F(WallClockTest, AZoneChangeKeepsTheUtcInstantAndMovesGoBothWays) {
  // The moment given is local: 00:30 on 1 March at +2 h is 22:30 UTC on 28 February.
  DateTime::SetNowForTesting(DateTime(2026, 3, 1, 0, 30, 0), 2 * 3600);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 2, 28, 22, 30, 0));
  EXPECT_EQ(WallClock::UtcOffsetSeconds(), 7200);

  WallClock::SetUtcOffset(-5 * 3600);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 2, 28, 22, 30, 0)) << "the UTC instant stays";
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 2, 28, 17, 30, 0));

  WallClock::Advance(-86'400);
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 2, 27, 17, 30, 0));
  // 17:30 on the 27th plus 12.5 h is 06:00 on the 28th, which at -5 h is 11:00 UTC.
  WallClock::Advance(12.5 * 3600);
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 2, 28, 6, 0, 0));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 2, 28, 11, 0, 0));
}

TEST_F(WallClockTest, ASetClockFollowsTheUnscaledFramesOnlyWhenAskedAndTheSystemsNever) {
  World world;
  DateTime::SetNowForTesting(DateTime(2026, 6, 1, 12, 0, 0));
  Time::SetTimeScale(0);  // the calendar runs on unscaled time, paused or not
  world.StepSeconds(3);
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 6, 1, 12, 0, 0)) << "a test's fixed moment stays fixed";

  WallClock::FollowFrames(true);
  world.StepSeconds(3);
  // The tolerance is one frame at 60 frames a second.
  EXPECT_NEAR(DateTime::Now().SecondsSince(DateTime(2026, 6, 1, 12, 0, 0)), 3.0, 1.0 / 60);
  EXPECT_EQ(world.clock().time(), 0) << "the game's scaled clock is not moved by the calendar";

  DateTime::SetNowForTesting(std::nullopt);
  EXPECT_FALSE(WallClock::IsSet());
  WallClock::FollowFrames(true);
  const double drift = DateTime::UtcNow().SecondsSince(DateTime(1970, 1, 1));
  world.StepFrames(600);  // 10 simulated seconds
  // Following the frames would add at least 10 s, while the real time spent stepping should stay
  // well below 5.
  EXPECT_LT(DateTime::UtcNow().SecondsSince(DateTime(1970, 1, 1)) - drift, 5.0) << "the system clock is not moved";
}

TEST_F(WallClockTest, AMoveFromTheSystemClockStartsAtItsPresentReading) {
  const DateTime before = DateTime::UtcNow();
  WallClock::Advance(3600);
  EXPECT_TRUE(WallClock::IsSet());
  // The 5 s of slack covers real time passing between the two readings.
  EXPECT_NEAR(DateTime::UtcNow().SecondsSince(before), 3600, 5);
  EXPECT_NEAR(DateTime::Now().SecondsSince(DateTime::UtcNow()), WallClock::UtcOffsetSeconds(), 1);
}

}  // namespace
}  // namespace gv
