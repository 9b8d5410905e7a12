#include <gtest/gtest.h>

#include "platform/tween/Easing.hpp"

namespace gv::test {
namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float atQuarter;  // eased value at t = 0.25
};

// The value at a quarter tells the curves apart (in, out, in-out, overshoot below 0 for InBack).
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.25f},
    {Ease::InSine, "InSine", 0.0761205f},
    {Ease::OutSine, "OutSine", 0.3826834f},
    {Ease::InOutSine, "InOutSine", 0.1464466f},
    {Ease::InQuad, "InQuad", 0.0625f},
    {Ease::OutQuad, "OutQuad", 0.4375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f},
    {Ease::InCubic, "InCubic", 0.015625f},
    {Ease::OutCubic, "OutCubic", 0.578125f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f},
    {Ease::InBack, "InBack", -0.0641365f},
    {Ease::OutBack, "OutBack", 0.8174097f},
    {Ease::InOutBack, "InOutBack", -0.0996818f},
    {Ease::InElastic, "InElastic", -0.0055243f},
    {Ease::OutElastic, "OutElastic", 0.9116117f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694f},
    {Ease::InBounce, "InBounce", 0.0273438f},
    {Ease::OutBounce, "OutBounce", 0.4726563f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f},
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
    // Near the ends the curves join their end values without a jump.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1e-4f), 0.0f, 0.01f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f - 1e-4f), 1.0f, 0.01f);
  }
  EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
}

}  // namespace
}  // namespace gv::test
