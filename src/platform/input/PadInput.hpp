#pragma once

#include <vector>

#include "platform/core/World.hpp"
#include "platform/input/Pad.hpp"

namespace gv {

// The game pad of the current frame, made from pad events fed by a source: injection in headless
// runs and tests, SDL's game controllers in the window (SdlGamepad). As with the touches, events
// wait in a queue and become this frame's state at the start of the frame, so every reader of a
// frame sees the same pad; a press and its release between two frames give a frame with the
// button down and then one with it up, so no press is lost.
//
// One pad plays at a time. A pad that goes away releases every button and centres the sticks.
// The pad is "in use" from its last press or stick push until a finger lands (the mouse is a
// finger): what the HUD reads to show the pad's buttons beside the touch buttons.
class PadInput final : public WorldModule {
 public:
  // The finger the game's pad controls press a focused button with: its touches are the pad's,
  // so they do not end the pad's use.
  static constexpr int kPressFinger = 1000000;

  // Brings the touch input in first, so a frame's touches are made before the pad reads them.
  PadInput();

  void OnFrameStart() override { Advance(); }

  void Connect(bool connected);
  void Button(PadButton button, bool down);
  void Axis(PadAxis axis, float value);

  const PadState& state() const { return state_; }
  const PadState& previous() const { return previous_; }
  bool Pressed(PadButton b) const { return state_.Held(b) && !previous_.Held(b); }
  bool Released(PadButton b) const { return !state_.Held(b) && previous_.Held(b); }
  bool inUse() const { return state_.connected && inUse_; }

 private:
  enum class Kind { Connect, Button, Axis };
  struct Event {
    Kind kind;
    int code;     // the button or the axis
    float value;  // 1 or 0 for a button and a connection
  };

  void Advance();
  // Applies one event; false when it must wait for the next frame (its button changed already).
  bool Apply(const Event& e, uint32_t& changed);
  void SetButton(PadButton b, bool down, uint32_t& changed);

  PadState state_, previous_;
  bool inUse_ = false;
  std::vector<Event> pending_;
};

}  // namespace gv
