/*
 * Range-checks the saved character choice, so that the result can index any non-empty list.
 */
#include "player/EquippedCharacter.hpp"

#include "platform/core/Log.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

int EquippedCharacter(size_t characterCount) {
  const int stored = DataSaver::SelectedCharacter;
  // An empty list fails this check too and gives 0.
  if (stored >= 0 && static_cast<size_t>(stored) < characterCount) return stored;
  Log::Warning(Cat("SelectedCharacter ", stored, " is outside the ", characterCount, " characters; character 0 is used"));
  return 0;
}

}  // namespace gv
