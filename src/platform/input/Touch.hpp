#pragma once

#include "platform/math/Vector2.hpp"

namespace gv {

// The phase of a touch in the current frame. A touch is Began in the frame it lands, Ended (or
// Canceled) in the frame it lifts, and Moved or Stationary in between.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as seen in this frame. Positions are screen pixels, (0, 0) bottom
// left, y up.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  // pixels moved since the previous frame
};

}  // namespace gv
