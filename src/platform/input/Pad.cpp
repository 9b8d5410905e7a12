/*
 * Turns pad buttons and axes into names and back, and takes the dead zone out of a stick. Each
 * name table is indexed by the enum's value, so one table serves both directions.
 */
#include "platform/input/Pad.hpp"

#include <array>

namespace gv {
namespace {

// The order must follow PadButton: two swapped entries would still compile and trade their labels.
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kButtonNames{
    "A", "B", "X", "Y", "Back", "Start", "LS", "RS", "LB", "RB", "Up", "Down", "Left", "Right", "LT", "RT"};
constexpr std::array<std::string_view, static_cast<size_t>(PadAxis::Count)> kAxisNames{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

}  // namespace

std::string_view PadButtonName(PadButton button) {
  const auto i = static_cast<size_t>(button);
  return i < kButtonNames.size() ? kButtonNames[i] : std::string_view{};
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kButtonNames.size(); ++i)
    if (kButtonNames[i] == name) return static_cast<PadButton>(i);
  return std::nullopt;
}

std::string_view PadAxisName(PadAxis axis) {
  const auto i = static_cast<size_t>(axis);
  return i < kAxisNames.size() ? kAxisNames[i] : std::string_view{};
}

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
  for (size_t i = 0; i < kAxisNames.size(); ++i)
    if (kAxisNames[i] == name) return static_cast<PadAxis>(i);
  return std::nullopt;
}

Vector2 PadState::Live(Vector2 stick) {
  const float m = stick.magnitude();
  if (m <= kDeadZone) return Vector2::zero;
  // Length 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and the stick is then multiplied by 0.5 / 0.6, which
  // keeps its direction. A stick at (1, 1) is cut to length 1.
  const float scaled = m >= 1 ? 1 : (m - kDeadZone) / (1 - kDeadZone);
  return stick * (scaled / m);
}

}  // namespace gv
