#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// What the A button and the right trigger do over frames, one letter a frame each: P(ressed),
// H(eld), R(eleased), '-' up.
std::string Over(TestWorld& tw, PadButton b, int frames) {
  std::string seen;
  for (int i = 0; i < frames; ++i) {
    tw.Step();
    seen += Input::PadPressed(b) ? 'P' : Input::PadReleased(b) ? 'R' : Input::pad().Held(b) ? 'H' : '-';
  }
  return seen;
}

// Pad events between two frames, in a line: c(onnect), x (disconnect), d/u (A down/up),
// t/T (right trigger to 0.8 / to 0.1).
void InjectAll(const std::string& events) {
  for (char e : events) {
    switch (e) {
      case 'c': Input::InjectPadConnected(true); break;
      case 'x': Input::InjectPadConnected(false); break;
      case 'd': Input::InjectPadButton(PadButton::A, true); break;
      case 'u': Input::InjectPadButton(PadButton::A, false); break;
      case 't': Input::InjectPadAxis(PadAxis::RightTrigger, 0.8f); break;
      case 'T': Input::InjectPadAxis(PadAxis::RightTrigger, 0.1f); break;
    }
  }
}

TEST(PadInput, PressesBetweenTwoFramesAreNeverLost) {
  struct Row {
    const char* events;
    PadButton button;
    const char* seen;
  };
  const Row rows[] = {
      {"cd", PadButton::A, "PHHHH"},
      {"cdu", PadButton::A, "PR---"},
      {"cdudu", PadButton::A, "PRPR-"},
      {"ct", PadButton::RightTrigger, "PHHHH"},
      {"ctT", PadButton::RightTrigger, "PR---"},
      // Held buttons lift before the pad goes, so a held aim is always let go.
      {"cdx", PadButton::A, "PR---"},
      // A pad that is not there presses nothing.
      {"d", PadButton::A, "-----"},
      {"cxd", PadButton::A, "-----"},
  };
  for (const Row& row : rows) {
    TestWorld tw;
    InjectAll(row.events);
    EXPECT_EQ(Over(tw, row.button, 5), row.seen) << row.events;
  }
}

TEST(PadInput, SticksClampAndTheDeadZoneRestsThem) {
  TestWorld tw;
  Input::InjectPadConnected(true);
  Input::InjectPadAxis(PadAxis::RightX, 3.f);
  Input::InjectPadAxis(PadAxis::RightY, -0.1f);
  tw.Step();
  EXPECT_EQ(Input::pad().rightStick, (Vector2{1, -0.1f}));
  EXPECT_EQ(PadState::Live({0.1f, 0.1f}), Vector2::zero);
  EXPECT_NEAR(PadState::Live({0.6f, 0}).x, 0.5f, 1e-5f);
  EXPECT_NEAR(PadState::Live({1, 1}).magnitude(), 1.f, 1e-5f);
}

TEST(PadInput, InUseFromAPressUntilAFingerLands) {
  TestWorld tw;
  Input::InjectPadConnected(true);
  tw.Step();
  EXPECT_FALSE(Input::padInUse()) << "connected is not yet played with";
  Input::InjectPadAxis(PadAxis::LeftX, 0.1f);
  tw.Step();
  EXPECT_FALSE(Input::padInUse()) << "a stick inside its dead zone is at rest";
  Input::InjectPadButton(PadButton::B, true);
  tw.Step();
  EXPECT_TRUE(Input::padInUse());
  Input::InjectDown(0, {10, 10});
  tw.Step();
  EXPECT_FALSE(Input::padInUse());
  Input::InjectPadAxis(PadAxis::RightY, 0.9f);
  tw.Step();
  EXPECT_TRUE(Input::padInUse());
  Input::InjectPadConnected(false);
  tw.Step(2);
  EXPECT_FALSE(Input::padInUse());
  EXPECT_EQ(Input::pad(), PadState{}) << "a pad gone leaves nothing held";
}

TEST(PadInput, ButtonNamesRoundTrip) {
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) {
    const auto b = static_cast<PadButton>(i);
    EXPECT_EQ(PadButtonFromName(PadButtonName(b)), b);
  }
  EXPECT_EQ(PadButtonFromName("rt"), std::nullopt) << "names are exact";
}

}  // namespace
}  // namespace gv::test
