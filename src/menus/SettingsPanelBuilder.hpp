#pragma once

namespace gv {

class ObjectIndex;
class SettingsManager;

// Makes a scene's settings manager: its music sources and click sound, and its fields wired to
// the authored settings panel (`settingsPanel` of the layout in `ui`, with the sliders and button
// pairs named as the manager's fields), its vibration test (with `--test-aids` only), and the
// vibration manager
// (which starts the haptics plugin). The menu plays the menu music; a level plays the first
// gameplay music from its start and keeps the second for when enemies are alerted.
class SettingsPanelBuilder {
 public:
  static SettingsManager* Build(const ObjectIndex& ui, bool isMainMenu);
  // A level's way in and out of the panel: the pause panel's `OpenSettingsButton` shows it over
  // the pause panel (refreshed), its `GoBackButton` hides it; both click.
  static void WireLevelOpenAndClose(const ObjectIndex& ui, SettingsManager* settings);
};

}  // namespace gv
