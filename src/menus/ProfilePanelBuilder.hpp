#pragma once

namespace gv {

class CharacterSelectionHandler;
class MainMenuManagerScript;
class ObjectIndex;

// Makes the menu's profile page work: the panel's handler on the authored `ProfilePanel` of `ui`
// with its texts, bars and buttons, one CharacterUI per character of the catalogue on the list
// entries (`CharacterEntry_<i>`), the drag area over the model (CharacterControlledRotation on
// `CharacterDragArea`), and the characters' models: the soldier's own figure in each character's
// look, on the menu's character layer, on a turntable (RotateModelInSelection) in front of the
// menu camera, which shows that layer while the profile is open.
class ProfilePanelBuilder {
 public:
  static CharacterSelectionHandler* Build(const ObjectIndex& ui, MainMenuManagerScript* menu);
};

}  // namespace gv
