// The scale of the 3D scene chosen from frame times alone: steps down while the half-second mean
// misses 30 fps, back up only with a clear margin, and holds when pinned.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/RenderScaleController.hpp"

namespace gv::test {
namespace {

// `seconds` of frames each `frameMs` long, fed to `c`; the scale after the last one.
float Feed(RenderScaleController& c, double frameMs, double seconds) {
  float scale = c.scale();
  for (double t = 0; t < seconds; t += frameMs / 1000) scale = c.AddFrame(frameMs / 1000);
  return scale;
}

struct Phase {
  double frameMs;
  double seconds;
  float expectedScale;
};

struct StepCase {
  const char* name;
  std::vector<Phase> phases;
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class RenderScaleStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(RenderScaleStepping, FollowsTheFrameTimes) {
  RenderScaleController c;
  for (size_t i = 0; i < GetParam().phases.size(); ++i) {
    const Phase& p = GetParam().phases[i];
    EXPECT_FLOAT_EQ(Feed(c, p.frameMs, p.seconds), p.expectedScale) << "phase " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderScaleStepping,
    ::testing::Values(
        // 60 fps: nothing to gain, full resolution throughout.
        StepCase{"FastStaysFull", {{16, 5, 1.0f}}},
        // Just under 30 fps: one step at a time (a settle and a half second each), never past the
        // smallest.
        StepCase{"SlowStepsDownOneStepAtATime", {{40, 1, 0.85f}, {40, 0.8, 0.7f}, {40, 5, 0.5f}}},
        // A far miss (12 fps) goes down several steps in one decision: 0.6 of the size has 0.36
        // of the pixels, 0.7 would still miss.
        StepCase{"FarMissJumpsSeveralSteps", {{80, 0.8, 0.6f}}},
        // Just over 30 fps meets the target: no step.
        StepCase{"OnTargetHolds", {{33, 3, 1.0f}}},
        // Frames fast enough at 0.7 but that would miss the margin at 0.85: no flicker upward.
        StepCase{"NoHeadroomHoldsTheStep", {{40, 1.8, 0.7f}, {22, 5, 0.7f}}},
        // Clear headroom climbs back one step at a time (once the slow frames are out of the mean)
        // to full resolution.
        StepCase{"HeadroomStepsBackUp", {{40, 5, 0.5f}, {10, 1.1, 0.6f}, {10, 5, 1.0f}}},
        // One long frame (a hitch) among fast ones in the same half second is averaged away.
        StepCase{"SingleHitchIsAveraged", {{16, 1, 1.0f}, {60, 0.06, 1.0f}, {16, 1, 1.0f}}},
        // The shader compiles on the first frame at a new scale do not push it further down.
        StepCase{"HitchAfterAStepIsNotCounted", {{40, 0.85, 0.85f}, {300, 0.3, 0.85f}, {20, 2, 0.85f}}}),
    [](const ::testing::TestParamInfo<StepCase>& c) { return std::string(c.param.name); });

TEST(RenderScaleController, ResetForgetsTheSlowFramesOfALoad) {
  RenderScaleController c;
  Feed(c, 16, 0.3);
  Feed(c, 200, 0.4);  // the scene load, not yet a decision
  c.Reset();
  EXPECT_FLOAT_EQ(Feed(c, 30, 2), 1.0f);
}

TEST(RenderScaleController, IgnoresFramesOfNoMeaning) {
  RenderScaleController c;
  for (double bad : {-0.01, std::numeric_limits<double>::quiet_NaN()}) c.AddFrame(bad);
  EXPECT_FLOAT_EQ(Feed(c, 16, 2), 1.0f);
}

struct PinCase {
  float asked;
  float held;
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const PinCase& c, std::ostream* os) { *os << "asked " << c.asked; }

class RenderScalePinned : public ::testing::TestWithParam<PinCase> {};

TEST_P(RenderScalePinned, HoldsWhateverTheFrameTimes) {
  RenderScaleController c = RenderScaleController::Pinned(GetParam().asked);
  EXPECT_TRUE(c.pinned());
  EXPECT_FLOAT_EQ(Feed(c, 100, 3), GetParam().held);
  EXPECT_FLOAT_EQ(Feed(c, 5, 3), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderScalePinned,
                         ::testing::Values(PinCase{1.0f, 1.0f}, PinCase{0.5f, 0.5f}, PinCase{0.66f, 0.66f},
                                           PinCase{2.0f, 1.0f}, PinCase{0.0f, 0.25f},
                                           PinCase{std::nanf(""), 1.0f}));

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

// A quality level's ceiling: an adapting scale above it drops to it at once, fast frames never
// lift it past it, and slow frames still take it lower; a pinned scale ignores it.
TEST(RenderScaleCeiling, AdaptsBelowTheCeilingOnlyAndLeavesAPinnedScale) {
  RenderScaleController c;
  c.SetCeiling(0.7f);
  EXPECT_FLOAT_EQ(c.scale(), 0.7f);
  EXPECT_FLOAT_EQ(Feed(c, 5, 5), 0.7f) << "fast frames stay at the ceiling";
  EXPECT_LT(Feed(c, 60, 3), 0.7f) << "slow ones go below it";
  c.SetCeiling(1);
  EXPECT_FLOAT_EQ(Feed(c, 5, 10), 1.0f) << "a raised ceiling lets fast frames climb back";

  RenderScaleController pinned = RenderScaleController::Pinned(0.9f);
  pinned.SetCeiling(0.5f);
  EXPECT_FLOAT_EQ(pinned.scale(), 0.9f);
}

}  // namespace
}  // namespace gv::test
