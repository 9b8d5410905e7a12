#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// The profile panel of the menu, so far only what its drag-to-rotate showcase reads: the entry
// shown and each character's 3D model. The panel itself comes with the characters screen.
class CharacterSelectionHandler : public Behaviour {
 public:
  std::vector<Handle<GameObject>> character3D;  // index = character index
  int selectedIndex = 0;                        // the entry shown
};

}  // namespace gv
