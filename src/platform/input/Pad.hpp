#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Vector2.hpp"

namespace gv {

// The buttons of a game pad in the common layout (A at the bottom of the face buttons). The
// triggers are buttons too: a trigger pulled past half way is down.
enum class PadButton : uint8_t {
  A, B, X, Y, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, LeftTrigger, RightTrigger, Count
};

// The pad's analogue inputs: sticks -1..1 (x to the right, y up), triggers 0..1.
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The short label players know a button by ("A", "RT", "LB", "Start", "Up" ...): what the HUD and
// the controls panel show, and what the save stores.
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::string_view PadAxisName(PadAxis axis);
std::optional<PadAxis> PadAxisFromName(std::string_view name);

// The pad as one frame sees it.
struct PadState {
  static constexpr float kTriggerDown = 0.5f;  // a trigger past this is its button down
  static constexpr float kDeadZone = 0.2f;     // a stick nearer the centre than this is at rest

  bool connected = false;
  uint32_t buttons = 0;  // bit n: PadButton n is down
  Vector2 leftStick, rightStick;
  float leftTrigger = 0, rightTrigger = 0;

  bool Held(PadButton b) const { return (buttons >> static_cast<unsigned>(b)) & 1u; }
  // The stick with its dead zone taken out: zero inside it, rising from 0 at its edge to 1.
  static Vector2 Live(Vector2 stick);

  bool operator==(const PadState&) const = default;
};

}  // namespace gv
