#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "progress/ComfortRules.hpp"

namespace gv::test {
namespace {

TEST(ComfortRules, AimAssistStrengthOnlyActsWhileTheStoredSwitchIsOn) {
  struct Case {
    int aimAssist, strength;
    std::optional<float> smoothTime;  // of a normal 0.1 s
  };
  const Case cases[] = {
      {0, 3, std::nullopt},  // the on/off key keeps its meaning: off is off, whatever the strength
      {2, 2, std::nullopt},  // on means exactly 1
      {1, 0, std::nullopt}, {1, -4, std::nullopt}, {1, 1, 0.2f}, {1, 2, 0.1f}, {1, 3, 0.05f}, {1, 9, 0.05f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComfortRules::AimAssistSmoothTime(c.aimAssist, c.strength, 0.1f), c.smoothTime)
        << c.aimAssist << "/" << c.strength;
}

TEST(ComfortRules, ShakeSlowMotionAndViewFollowTheirStoredLevels) {
  EXPECT_EQ(ComfortRules::Level(7), ComfortLevel::Full);  // a hand-edited value plays as before
  EXPECT_EQ(ComfortRules::Level(-1), ComfortLevel::Full);
  EXPECT_FLOAT_EQ(ComfortRules::ShakeScale(ComfortLevel::Full), 1);
  EXPECT_FLOAT_EQ(ComfortRules::ShakeScale(ComfortLevel::Off), 0);
  const float reducedShake = ComfortRules::ShakeScale(ComfortLevel::Reduced);
  EXPECT_GT(reducedShake, 0);
  EXPECT_LT(reducedShake, 1);
  EXPECT_FLOAT_EQ(ComfortRules::SlowMotionScale(0.2f, ComfortLevel::Full), 0.2f);
  EXPECT_FLOAT_EQ(ComfortRules::SlowMotionScale(0.2f, ComfortLevel::Reduced), 0.6f);
  EXPECT_FLOAT_EQ(ComfortRules::SlowMotionScale(0.0f, ComfortLevel::Reduced), 0.5f);  // a freeze slows, not stops
  const std::pair<float, float> views[] = {{0, 60}, {10, 70}, {15, 75}, {40, 75}, {-5, 60},
                                           {std::numeric_limits<float>::quiet_NaN(), 60}};
  for (const auto& [bonus, fov] : views) EXPECT_FLOAT_EQ(ComfortRules::FieldOfView(60, bonus), fov) << bonus;
}

TEST(ComfortRules, TheMouseAimHasItsOwnSensitivityAndInvert) {
  EXPECT_EQ(ComfortRules::AimMove({2, 3}, 4, 0), Vector2(8, 12));
  EXPECT_EQ(ComfortRules::AimMove({2, 3}, 4, 1), Vector2(8, -12));
  EXPECT_EQ(ComfortRules::AimMove({2, 3}, 400, 0), Vector2(20, 30));  // at most 10 units a pixel
  EXPECT_EQ(ComfortRules::AimMove({2, 3}, 0, 0), Vector2(1, 1.5f));   // a zero would freeze the aim
  EXPECT_EQ(ComfortRules::Palette(2), 2);
  EXPECT_EQ(ComfortRules::Palette(4), 0);
}

}  // namespace
}  // namespace gv::test
