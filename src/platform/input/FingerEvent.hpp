#pragma once

#include "platform/math/Vector2.hpp"

namespace gv {

// One finger event as it is fed to the touch input, before it becomes a touch of a frame: what a
// recording of a run keeps, and what its replay feeds back in the same order.
struct FingerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int fingerId = 0;
  Vector2 point;  // screen pixels; unused by Up and Cancel
};

}  // namespace gv
