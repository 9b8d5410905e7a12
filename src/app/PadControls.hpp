#pragma once

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameActions.hpp"
#include "platform/core/Core.hpp"
#include "platform/input/Pad.hpp"
#include "platform/ui/Rect.hpp"

namespace gv {

class Button;

// What the game pad does, each frame after the pad and the UI events are read (it is a world
// module made after both):
// - in play (a level's HUD shown): each bound button does its action (GameActions; the trigger
//   holds the aim, the shoulders pick the weapons, the face buttons reload, call the airstrike,
//   heal and throw, Start pauses; the right stick aims, in MovableCrosshair), and while the pad is
//   in use each HUD button with an action shows its pad button beside it (`PadHint_<action>`);
// - everywhere else (the menu, a level's pause, result and defeat screens): the menus are walked.
//   One button has the focus, drawn with a frame (`PadFocusFrame`); the left stick or the pad's
//   arrows move it to the nearest button that way, A presses it as a finger would (through the
//   event system, so whatever covers a button takes the press), B presses the top panel's back or
//   close button (as Esc does), Start resumes a paused level. A button can have the focus while a
//   finger could press it: shown, interactable, and the top of what lies under its centre.
// - while the controls panel waits for a pad button, the next press is its new binding.
class PadControls final : public WorldModule {
 public:
  static constexpr float kRepeatDelay = 0.4f;     // seconds a push holds before it repeats
  static constexpr float kRepeatInterval = 0.15f;  // seconds between repeats after that
  static constexpr float kStickPush = 0.5f;       // how far the left stick goes to move the focus

  PadControls();
  // The current world's, made on first use (the game makes it at its start).
  static PadControls& current();

  void OnFrameStart() override;

  // The button with the focus, null when none has it.
  GameObject* focused() const { return focus_.get(); }
  // The dump's "pad": connected, inUse, focus (the focused object's path or null), bindings.
  static nlohmann::ordered_json Dump();

 private:
  bool Capture();
  void Play();
  void WalkMenus();
  void FocusMiddle(const std::vector<Button*>& buttons, const std::vector<Rect>& rects);
  void SetFocus(GameObject* button);
  void PressFocused();
  void ShowHints(bool inPlay);
  static bool Focusable(const Button* b);
  void CollectFocusable(std::vector<Button*>& buttons, std::vector<Rect>& rects) const;
  Vector2 Push() const;  // the menu push of this frame: left stick or arrows, zero for none

  GameActions actions_;
  Handle<GameObject> focus_;
  Vector2 focusPoint_;             // where the focus was last, screen pixels
  Handle<GameObject> frame_;       // the focus frame, a child of the focused button
  Vector2 heldPush_;               // the push being held, zero for none
  double nextRepeat_ = 0;          // unscaled seconds of the held push's next move
  std::array<Handle<GameObject>, static_cast<size_t>(ControlAction::Count)> hints_;
  Handle<GameObject> hintsHud_;    // the HUD canvas the hints were made on
};

}  // namespace gv
