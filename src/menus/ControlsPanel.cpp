/*
 * Runs the rebinding of controls as a small state machine: idle, or waiting for one pad button or
 * key for one action. Wait enters the waiting state and publishes the panel through Listening; a
 * capture, Cancel or disabling the panel ends it. The bindings live in ControlBindings, and the
 * rows are redrawn from there, which also wipes a prompt off a row.
 */
#include "menus/ControlsPanel.hpp"

#include "platform/ui/UI.hpp"

namespace gv {
namespace {

void SetText(const Handle<Text>& text, std::string_view value) {
  if (text) text->text = std::string(value);
}

}  // namespace

ControlsPanel* ControlsPanel::Listening() { return listening_.get(); }

void ControlsPanel::OnEnable() {
  Refresh();
  Say("");
}

void ControlsPanel::OnDisable() { Cancel(); }

void ControlsPanel::Refresh() {
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row i belongs to the action whose enum value is i, here and in Wait.
    const auto action = static_cast<ControlAction>(i);
    SetText(rows[i].padText, PadButtonName(ControlBindings::Pad(action)));
    SetText(rows[i].keyText, ControlBindings::Key(action));
  }
}

void ControlsPanel::Say(const std::string& text) { SetText(message, text); }

void ControlsPanel::Wait(ControlAction action, bool pad) {
  // The waiting button pressed again gives up.
  const bool same = waiting_ == action && waitingForPad_ == pad;
  // Cancel clears waiting_, so the comparison above has to come first. It also restores the old
  // row's text and empties the message, so the new prompts have to come after. Pressing the key
  // button while the same action waits for the pad moves the wait to the key.
  Cancel();
  if (same) return;
  waiting_ = action;
  waitingForPad_ = pad;
  listening_ = this;
  Row& row = rows[static_cast<size_t>(action)];
  SetText(pad ? row.padText : row.keyText, pad ? kWaitPad : kWaitKey);
  Say(std::string(pad ? "Press the pad button for " : "Press the key for ").append(ControlBindings::Label(action)));
}

void ControlsPanel::WaitForPad(ControlAction action) { Wait(action, true); }
void ControlsPanel::WaitForKey(ControlAction action) { Wait(action, false); }

void ControlsPanel::CapturePad(PadButton button) {
  if (!waitingForPad()) return;
  const ControlAction action = *waiting_;
  std::string said;
  ControlBindings::BindPad(action, button, said);
  // Ends the wait whether the binding was taken or refused. The answer is said afterwards because
  // Cancel empties the message.
  Cancel();
  Say(said);
}

void ControlsPanel::CaptureKey(std::string_view key) {
  if (!waitingForKey()) return;
  // Tested before binding, so Escape can't be bound from this panel.
  if (key == "Escape") {
    Cancel();
    return;
  }
  const ControlAction action = *waiting_;
  std::string said;
  ControlBindings::BindKey(action, key, said);
  Cancel();
  Say(said);
}

void ControlsPanel::Cancel() {
  waiting_.reset();
  // Another panel may have started listening since; its claim is left alone.
  if (listening_.get() == this) listening_ = nullptr;
  Refresh();
  Say("");
}

void ControlsPanel::ResetToDefaults() {
  Cancel();
  ControlBindings::ResetAll();
  // Cancel redrew the rows before the bindings were reset, so they are drawn again.
  Refresh();
  Say("Controls back to their defaults");
}

}  // namespace gv
