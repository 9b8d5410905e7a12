#pragma once

#include <cstddef>

namespace gv {

// The stored `SelectedCharacter` as an index into a list of `characterCount` characters. A stored
// index outside the list (a save from a longer list, a hand-edited save) reads as 0, with a log
// line, and is left stored as it is: equipping another character replaces it.
int EquippedCharacter(size_t characterCount);

}  // namespace gv
