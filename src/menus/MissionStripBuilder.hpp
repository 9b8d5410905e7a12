#pragma once

namespace gv {

class MainMenuManagerScript;
class ObjectIndex;

// Builds the main page's mission strip from the authored `MissionStrip` (its scroll view, the card
// template, the cleared banner and stamp, the burst template) and the missions of the catalogue:
// one card per mission with its level entries and arrows, the manager and the snapper, wired to
// the menu controller. Nothing when the layout has no strip.
class MissionStripBuilder {
 public:
  static void Build(const ObjectIndex& ui, MainMenuManagerScript* menu);
};

}  // namespace gv
