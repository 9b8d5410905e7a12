/*
 * Checks how injected finger events become one touch phase per frame. Events are queued through
 * Input between frames, and Step turns them into the touches that the tests read back. Events that
 * cannot share a frame are spread over later ones, so a quick tap still shows both its start and
 * its end. The last test covers the fixed headless screen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The phases of finger 0, one letter a frame: B(egan) M(oved) S(tationary) E(nded) C(anceled),
// '-' when it is not down.
std::string PhasesOverFrames(TestWorld& tw, int frames) {
  std::string seen;
  for (int i = 0; i < frames; ++i) {
    tw.Step();
    char c = '-';
    for (const Touch& t : Input::touches()) {
      if (t.fingerId != 0) continue;
      // The phase value indexes the string, so the letters must stay in the order of the
      // TouchPhase enumerators.
      c = "BMSEC"[static_cast<int>(t.phase)];
    }
    seen += c;
  }
  return seen;
}

// Finger 0's events between two frames: d(own) at x, m(ove) to x, u(p) where it is, U(p) at x,
// c(ancel); y is always 10.
struct Event {
  char kind;
  // Read for 'd', 'm' and 'U' only; the rows leave it out for the other kinds.
  float x = 0;
};

void InjectAll(const std::vector<Event>& events) {
  for (const Event& e : events) {
    const Vector2 p{e.x, 10};
    switch (e.kind) {
      case 'd': Input::InjectDown(0, p); break;
      case 'm': Input::InjectMove(0, p); break;
      case 'u': Input::InjectUp(0); break;
      case 'U': Input::InjectUp(0, p); break;
      case 'c': Input::InjectCancel(0); break;
    }
  }
}

TEST(TouchInput, EventsBetweenTwoFramesAreNeverLost) {
  struct Row {
    const char* name;
    std::vector<Event> events;
    const char* phases;
  };
  // One letter is one frame. In "down, up at another point" the finger begins at 10, moves to 30
  // in the second frame and ends in the third, giving "BME-"; the final '-' shows that the touch
  // is gone.
  const Row rows[] = {
      {"down", {{'d', 10}}, "BSS"},
      {"down and up", {{'d', 10}, {'u'}}, "BE-"},
      {"down, move, up", {{'d', 10}, {'m', 20}, {'u'}}, "BME-"},
      {"down, up at another point", {{'d', 10}, {'U', 30}}, "BME-"},
      {"down, cancel", {{'d', 10}, {'c'}}, "BC-"},
      {"two taps", {{'d', 1}, {'u'}, {'d', 2}, {'u'}}, "BEBE-"},
      {"a move to the same point stays still", {{'d', 10}, {'m', 10}}, "BSS"},
      {"lifting a finger that is not down", {{'u'}}, "--"},
  };
  for (const Row& row : rows) {
    // A new world for each row also clears the fingers: the row before the last leaves finger 0
    // down, while the last expects none.
    TestWorld tw;
    InjectAll(row.events);
    const std::string expected = row.phases;
    EXPECT_EQ(PhasesOverFrames(tw, static_cast<int>(expected.size())), expected) << row.name;
  }
}

TEST(TouchInput, MovesOfOneFrameAddUpAndALiftElsewhereMovesFirst) {
  TestWorld tw;
  Input::InjectDown(0, {100, 100});
  tw.Step();
  Input::InjectMove(0, {110, 100});
  Input::InjectMove(0, {130, 95});
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 95));
  // Measured from the previous frame's position, not the previous event: (130, 95) - (100, 100) =
  // (30, -5).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -5));

  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);

  Input::InjectUp(0, {140, 95});
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << "the lift's last stretch is a move";
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(140, 95));
}

TEST(TouchInput, TouchZeroIsTheFingerThatLandedFirst) {
  TestWorld tw;
  Input::InjectDown(3, {500, 500});
  tw.Step();
  Input::InjectDown(1, {100, 100});
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Input::InjectUp(3);
  // Two frames are needed: the lifted finger is still listed as Ended in the first and is gone in
  // the second.
  tw.Step(2);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "the other finger moves up to index 0";
}

TEST(Screen, HeadlessIsTheReferenceScreenAndBadSizesAreRefused) {
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  // One bad dimension refuses the whole call, so the valid 720 is not taken over either.
  Screen::SetResolution(0, 720);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
}

}  // namespace
}  // namespace gv::test
