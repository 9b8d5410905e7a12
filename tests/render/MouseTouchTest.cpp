#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/input/MouseTouch.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The screen's size for one test, back to the headless screen after it.
class ScreenSize {
 public:
  ScreenSize(int w, int h) { Screen::SetResolution(w, h); }
  ~ScreenSize() { Screen::SetResolution(Screen::kHeadlessWidth, Screen::kHeadlessHeight); }
};

TEST(MouseTouch, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
  struct Row {
    int screenW, screenH;  // drawable pixels
    int windowW, windowH;  // window coordinates
    float wx, wy;
    float sx, sy;
  };
  const Row rows[] = {
      {1280, 720, 1280, 720, 0, 0, 0, 720},        // top left is the screen's top
      {1280, 720, 1280, 720, 1280, 720, 1280, 0},  // bottom right
      {1280, 720, 1280, 720, 640, 180, 640, 540},
      {2560, 1440, 1280, 720, 640, 180, 1280, 1080},  // a high-density display: two pixels a point
      {1920, 1080, 960, 540, 960, 0, 1920, 1080},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.screenW << "x" << r.screenH << " at " << r.wx << "," << r.wy);
    ScreenSize size(r.screenW, r.screenH);
    const Vector2 p = MouseTouch::ToScreen(r.wx, r.wy, r.windowW, r.windowH);
    EXPECT_FLOAT_EQ(p.x, r.sx);
    EXPECT_FLOAT_EQ(p.y, r.sy);
  }
  EXPECT_EQ(MouseTouch::ToScreen(5, 5, 0, 0), Vector2(0, 0)) << "a window without size";
}

TEST(MouseTouch, PressDragReleaseIsFingerZeroAndHoverIsNothing) {
  TestWorld tw;
  ScreenSize size(1280, 720);
  MouseTouch mouse;
  mouse.Move(100, 100, 1280, 720);  // hovering: fingers do not hover
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);

  mouse.Press(100, 620, 1280, 720);
  mouse.Press(100, 620, 1280, 720);  // a second press without a release keeps one finger
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, MouseTouch::kFingerId);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));

  mouse.Move(150, 600, 1280, 720);
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 20));

  mouse.Release(150, 600, 1280, 720);
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(MouseTouch, LosingTheWindowCancelsAHeldFinger) {
  TestWorld tw;
  MouseTouch mouse;
  mouse.Press(10, 10, 1920, 1080);
  tw.Step();
  mouse.Cancel();
  EXPECT_FALSE(mouse.down());
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  mouse.Release(10, 10, 1920, 1080);  // the button comes up later: nothing more is sent
  tw.Step(2);
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace gv::test
