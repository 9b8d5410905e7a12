#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Core.hpp"
#include "platform/input/Pad.hpp"
#include "progress/ControlBindings.hpp"

namespace gv {

class Text;

// The controls panel of the settings: one row an action, each with the pad button and the key it
// is bound to. Pressing a row's pad or key button makes it wait for the next pad button or key
// (its text reads "Press a button" / "Press a key"); what comes is bound and stored, unless
// another action has it: then the binding is refused and the message says which action holds it.
// Pressing the waiting button again, or leaving the panel, gives up the wait; "Defaults" puts
// every binding back. The pad's press and the key reach it from the pad's controls and the
// desktop's keys (`Listening()`).
class ControlsPanel : public Behaviour {
 public:
  static constexpr const char* kWaitPad = "Press a button";
  static constexpr const char* kWaitKey = "Press a key";

  struct Row {
    Handle<Text> padText, keyText;  // the texts of the row's two buttons
  };
  std::array<Row, ControlBindings::kCount> rows;
  Handle<Text> message;  // ControlsMessageText

  // The panel waiting for a press or a key, null when none waits.
  static ControlsPanel* Listening();
  bool waitingForPad() const { return waiting_.has_value() && waitingForPad_; }
  bool waitingForKey() const { return waiting_.has_value() && !waitingForPad_; }

  void WaitForPad(ControlAction action);
  void WaitForKey(ControlAction action);
  void CapturePad(PadButton button);
  // `key` by its binding name; Escape gives up the wait.
  void CaptureKey(std::string_view key);
  void Cancel();
  void ResetToDefaults();
  // Every row's texts from the bindings as they are stored.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Wait(ControlAction action, bool pad);
  void Say(const std::string& text);

  static inline Handle<ControlsPanel> listening_;
  std::optional<ControlAction> waiting_;
  bool waitingForPad_ = false;
};

}  // namespace gv
