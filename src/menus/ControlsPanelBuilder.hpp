#pragma once

namespace gv {

class MainMenuManagerScript;
class ObjectIndex;

// Puts the ControlsPanel on the layout's `ControlsPanel`, wires its rows
// (`PadBindingButton_<action>` / `KeyBindingButton_<action>` with their texts), its message, its
// `ResetControlsButton`, and the settings' `OpenControlsButton`, which pushes the panel over the
// settings (its `GoBackButton` is the stack's back, as in every panel).
class ControlsPanelBuilder {
 public:
  static void Build(const ObjectIndex& ui, MainMenuManagerScript* menu);
};

}  // namespace gv
