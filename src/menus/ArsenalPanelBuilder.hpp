#pragma once

namespace gv {

class ArsenalHandler;
class MainMenuManagerScript;
class ObjectIndex;

// Makes the menu's arsenal: the handler on the authored `ArsenalPanel` with its fields wired by
// name, one list entry per weapon of the catalogues (its picture, name, highlight and equipped
// marker), the weapons' and the grenade's models on the showcase (the menu's weapons layer, in
// front of the menu camera, turning), the weapon pictures of the weapon-unlocked notice, the
// equip sound and effects, and the arsenal lesson's hints on the menu controller.
class ArsenalPanelBuilder {
 public:
  static ArsenalHandler* Build(const ObjectIndex& ui, MainMenuManagerScript* menu);
};

}  // namespace gv
