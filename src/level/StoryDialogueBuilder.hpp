#pragma once

#include "level/content/DialogueDef.hpp"

namespace gv {

class GameplayHandler;
class ObjectIndex;
class TypewriterEffect;

// Puts the two story dialogue boxes of the controller scene together: one on the opening cut-scene
// panel (its end action starts the level), one on the ending cut-scene panel (its end action brings
// up the final action button), each wired to its authored text, portraits and name bar
// ("Opening..." and "Ending..." objects of the layout), its lines from the dialogue content, the
// typing tick and, on the ending box, the voice-overs.
struct StoryDialogueBuilder {
  static void Build(GameplayHandler& h, const ObjectIndex& ui, const DialogueDef& dialogue);
};

}  // namespace gv
