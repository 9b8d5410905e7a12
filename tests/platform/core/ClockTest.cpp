/*
 * Tests game time against real time: scaling, pausing, the trace of scale changes and the fixed
 * physics step. Each test builds a TestWorld, changes the scale through the static Time functions,
 * and either steps frames of 1/60 s or reads the scale directly.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

TEST(Clock, GameTimeFollowsTheScaleRealTimeDoesNot) {
  TestWorld tw;
  tw.Step(30);
  Time::SetSlowMotion(0.3f);
  tw.Step(30);
  // The first 30 frames give 0.5 s at full speed, and the next 30 give 0.5 * 0.3 = 0.15 s.
  EXPECT_NEAR(Time::time(), 0.5 + 0.15, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
  EXPECT_EQ(Time::frameCount(), 60);
}

// Each row: what happens, in order, and the scale left at the end.
struct PauseCase {
  const char* what;
  std::vector<std::function<void()>> steps;
  float scale;
};

// A pause outranks slow motion: starting or ending slow motion leaves the scale at 0, and in these
// rows it takes SetTimeScale(1) to lift it.
TEST(Clock, PauseAgainstSlowMotion) {
  const std::vector<PauseCase> cases = {
      {"slow motion ends during a pause: stays paused",
       {[] { Time::SetSlowMotion(0.3f); }, [] { Time::Pause(); }, [] { Time::EndSlowMotion(); }}, 0.0f},
      {"slow motion starts during a pause: stays paused",
       {[] { Time::Pause(); }, [] { Time::SetSlowMotion(0.3f); }}, 0.0f},
      {"resume after the slow motion ended", {[] { Time::SetSlowMotion(0.3f); }, [] { Time::Pause(); },
                                               [] { Time::EndSlowMotion(); }, [] { Time::SetTimeScale(1); }}, 1.0f},
      {"slow motion without a pause ends at 1", {[] { Time::SetSlowMotion(0.3f); }, [] { Time::EndSlowMotion(); }},
       1.0f},
      {"last writer wins between sequences",
       {[] { Time::SetSlowMotion(0.3f); }, [] { Time::SetSlowMotion(0.05f); }}, 0.05f},
  };
  for (const auto& c : cases) {
    TestWorld tw;
    for (const auto& step : c.steps) step();
    EXPECT_EQ(Time::timeScale(), c.scale) << c.what;
  }
}

TEST(Clock, TimeScaleChangesAreTraced) {
  TestWorld tw;
  Time::Pause();
  Time::Pause();
  Time::SetTimeScale(1);
  const auto records = tw.TraceOfKind("timescale");
  // The second Pause finds the scale already at 0 and adds no record, leaving one for 0 and one
  // for 1.
  ASSERT_EQ(records.size(), 2u) << "a write that changes nothing is not a change";
  EXPECT_EQ(records[0]["value"], 0.0);
  EXPECT_EQ(records[1]["value"], 1.0);
}

class StepCounter : public Behaviour {
 public:
  int steps = 0;
  float lastDelta = 0;

 protected:
  void FixedUpdate() override {
    ++steps;
    // Read inside a fixed step, the delta is the step's 0.02 s and not the frame's 1/60 s.
    lastDelta = Time::deltaTime();
  }
};

TEST(Clock, FixedStepsOfTwoHundredthsOfGameTime) {
  TestWorld tw;
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  tw.Step(60);  // one second: 50 steps
  EXPECT_EQ(counter->steps, 50);
  EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
  Time::Pause();
  // Frames still run here, but at scale 0 game time does not advance, so no further step falls
  // due.
  tw.Step(60);
  EXPECT_EQ(counter->steps, 50) << "no physics while paused";
}

}  // namespace
}  // namespace gv::test
