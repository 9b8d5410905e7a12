/*
 * Queues pad events and, once a frame, plays them into the state that readers see. Advance saves
 * the old state, then hands events to Apply until one must wait; that event and those behind it
 * stay queued. The changed mask lives for one Advance and lets a button flip only once in a frame,
 * which is what makes each press and release visible.
 */
#include "platform/input/PadInput.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/input/TouchInput.hpp"

namespace gv {
namespace {

uint32_t Bit(PadButton b) { return 1u << static_cast<unsigned>(b); }

bool Pushed(Vector2 stick) { return stick.magnitude() > PadState::kDeadZone; }

}  // namespace

PadInput::PadInput() { World::current().module<TouchInput>(); }

void PadInput::Connect(bool connected) { pending_.push_back({Kind::Connect, 0, connected ? 1.f : 0.f}); }
void PadInput::Button(PadButton button, bool down) {
  pending_.push_back({Kind::Button, static_cast<int>(button), down ? 1.f : 0.f});
}
void PadInput::Axis(PadAxis axis, float value) {
  // NaN would pass through std::clamp unchanged, so it is dropped here; infinities go with it.
  if (!std::isfinite(value)) return;
  const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
  pending_.push_back({Kind::Axis, static_cast<int>(axis), std::clamp(value, trigger ? 0.f : -1.f, 1.f)});
}

void PadInput::Advance() {
  previous_ = state_;
  uint32_t changed = 0;  // buttons whose state for this frame is final
  std::vector<Event> waiting;
  for (const Event& e : pending_)
    if (!waiting.empty() || !Apply(e, changed)) waiting.push_back(e);  // the order of events is kept
  pending_ = std::move(waiting);
  const bool pressed = (state_.buttons & ~previous_.buttons) != 0;
  if (state_.connected && (pressed || Pushed(state_.leftStick) || Pushed(state_.rightStick))) inUse_ = true;
  // Runs after the pad's own check, so a finger landing in the same frame as a button press wins.
  for (const Touch& t : World::current().module<TouchInput>().touches())
    if (t.phase == TouchPhase::Began && t.fingerId != kPressFinger) inUse_ = false;
}

void PadInput::SetButton(PadButton b, bool down, uint32_t& changed) {
  // A repeat of the present state leaves the mask alone, so it does not delay a real change later
  // in the frame.
  if (state_.Held(b) == down) return;
  state_.buttons = down ? state_.buttons | Bit(b) : state_.buttons & ~Bit(b);
  changed |= Bit(b);
}

bool PadInput::Apply(const Event& e, uint32_t& changed) {
  if (e.kind == Kind::Connect) {
    const bool connected = e.value != 0;
    if (connected == state_.connected) return true;
    // If A goes down and the pad is unplugged between two frames, the first frame shows A down,
    // the second shows A up with the pad still connected, and the third shows it disconnected.
    if (!connected && state_.buttons != 0) {
      // The buttons held lift in this frame; the pad goes in the next, so each release is seen.
      if (changed) return false;
      for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) SetButton(static_cast<PadButton>(i), false, changed);
      return false;
    }
    state_ = PadState{};
    state_.connected = connected;
    if (!connected) inUse_ = false;
    Log::Info(connected ? "game pad connected" : "game pad disconnected");
    return true;
  }
  if (!state_.connected) return true;  // a pad that is not there says nothing
  if (e.kind == Kind::Button) {
    const auto b = static_cast<PadButton>(e.code);
    if (changed & Bit(b)) return false;
    SetButton(b, e.value != 0, changed);
    return true;
  }
  switch (static_cast<PadAxis>(e.code)) {
    case PadAxis::LeftX: state_.leftStick.x = e.value; break;
    case PadAxis::LeftY: state_.leftStick.y = e.value; break;
    case PadAxis::RightX: state_.rightStick.x = e.value; break;
    case PadAxis::RightY: state_.rightStick.y = e.value; break;
    case PadAxis::LeftTrigger:
    case PadAxis::RightTrigger: {
      const bool left = static_cast<PadAxis>(e.code) == PadAxis::LeftTrigger;
      const PadButton b = left ? PadButton::LeftTrigger : PadButton::RightTrigger;
      const bool down = e.value > PadState::kTriggerDown;
      // Only a second flip of the trigger's button waits. A pull from 0.6 to 0.9 in one frame is
      // taken at once, since the button stays down.
      if (down != state_.Held(b) && (changed & Bit(b))) return false;
      (left ? state_.leftTrigger : state_.rightTrigger) = e.value;
      SetButton(b, down, changed);
      break;
    }
    default: break;
  }
  return true;
}

}  // namespace gv
