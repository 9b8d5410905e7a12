#pragma once

#include "platform/math/Vector2.hpp"

namespace gv {

// The desktop's left mouse button as finger 0: press, hold and drag reach the game exactly as a
// finger would, through Input's injection. Window points (top-left origin, window coordinates)
// become screen pixels (bottom-left origin, the screen's size), so a window of any size or pixel
// density maps onto the whole screen.
class MouseTouch {
 public:
  static constexpr int kFingerId = 0;

  // Screen pixels of a window point; a window without size maps to the origin.
  static Vector2 ToScreen(float windowX, float windowY, int windowWidth, int windowHeight);

  void Press(float windowX, float windowY, int windowWidth, int windowHeight);
  // A move with the button up is only a hover, which fingers do not have: nothing is sent.
  void Move(float windowX, float windowY, int windowWidth, int windowHeight);
  void Release(float windowX, float windowY, int windowWidth, int windowHeight);
  // The window lost the mouse (focus lost): a held finger is cancelled, so nothing is clicked.
  void Cancel();
  bool down() const { return down_; }

 private:
  bool down_ = false;
};

}  // namespace gv
