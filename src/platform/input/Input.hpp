#pragma once

// The public header of input: the touches and the game pad of the current frame, their
// injection, and the screen's metrics.
#include <vector>

#include "platform/input/Pad.hpp"
#include "platform/input/Screen.hpp"
#include "platform/input/Touch.hpp"

namespace gv {

// The touches of the current world's frame, in the shape game code expects
// (`Input::GetTouch(0).deltaPosition`). Injected events become touches at the start of the next
// frame; see TouchInput for the rules that keep every press.
class Input {
 public:
  static int touchCount();
  // Touch `index` of this frame, 0 being the finger that landed first. An index out of range is a
  // programming error; it gives a default touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // A finger, as the scripted runs, the tests and the desktop's mouse (finger 0) drive it.
  // Points are screen pixels, (0, 0) bottom left. Up without a point lifts where the finger is.
  static void InjectDown(int fingerId, Vector2 point);
  static void InjectMove(int fingerId, Vector2 point);
  static void InjectUp(int fingerId);
  static void InjectUp(int fingerId, Vector2 point);
  static void InjectCancel(int fingerId);

  // The game pad of this frame (see PadInput): its buttons and sticks, the buttons pressed and
  // released since the previous frame, and whether the player is playing with it.
  static const PadState& pad();
  static bool PadPressed(PadButton button);
  static bool PadReleased(PadButton button);
  static bool padInUse();

  // A pad, as the window's game controllers, the scripted runs and the tests drive it. Sticks
  // are -1..1 with y up, triggers 0..1; values outside are clamped.
  static void InjectPadConnected(bool connected);
  static void InjectPadButton(PadButton button, bool down);
  static void InjectPadAxis(PadAxis axis, float value);
  // Whether the finger is the desktop's mouse (set by the window, or by a replay of a window's run).
  static bool IsMouse(int fingerId);
  static void SetMouseFinger(int fingerId);  // -1: no mouse
};

}  // namespace gv
