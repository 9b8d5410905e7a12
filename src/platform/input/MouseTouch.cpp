/*
 * Turns mouse button events into touch events for one finger, with down_ as the gate: Press opens
 * it, Release and Cancel close it, and Move passes only in between.
 */
#include "platform/input/MouseTouch.hpp"

#include "platform/input/Input.hpp"

namespace gv {

Vector2 MouseTouch::ToScreen(float windowX, float windowY, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {0, 0};
  const float sx = static_cast<float>(Screen::width()) / static_cast<float>(windowWidth);
  const float sy = static_cast<float>(Screen::height()) / static_cast<float>(windowHeight);
  // Window y grows downwards and screen y upwards, so y is flipped before scaling: in a 960 x 540
  // window on a 1920 x 1080 screen, (240, 135) becomes (480, 810).
  return {windowX * sx, (static_cast<float>(windowHeight) - windowY) * sy};
}

void MouseTouch::Press(float windowX, float windowY, int windowWidth, int windowHeight) {
  if (down_) return;  // a second press without a release (focus games) keeps the finger down
  down_ = true;
  Input::InjectDown(kFingerId, ToScreen(windowX, windowY, windowWidth, windowHeight));
}

void MouseTouch::Move(float windowX, float windowY, int windowWidth, int windowHeight) {
  if (down_) Input::InjectMove(kFingerId, ToScreen(windowX, windowY, windowWidth, windowHeight));
}

void MouseTouch::Release(float windowX, float windowY, int windowWidth, int windowHeight) {
  if (!down_) return;
  down_ = false;
  Input::InjectUp(kFingerId, ToScreen(windowX, windowY, windowWidth, windowHeight));
}

void MouseTouch::Cancel() {
  // A Release arriving after a Cancel likewise sends nothing.
  if (!down_) return;
  down_ = false;
  Input::InjectCancel(kFingerId);
}

}  // namespace gv
