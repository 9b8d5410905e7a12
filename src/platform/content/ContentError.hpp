#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gv {

// One thing wrong with one content file: which file, where in it (a JSON pointer, "" for the
// whole document) and what was expected there.
struct ContentError {
  std::string file;
  std::string pointer;
  std::string message;

  // "content/levels/level_07.json: /coverPoints/2/MaxEnemiesToDefeat: expected ..."
  // The whole document is shown as "/".
  std::string ToString() const;
};

using ContentErrors = std::vector<ContentError>;

// JSON pointer helpers (RFC 6901): "~" and "/" inside a key are escaped as "~0" and "~1".
// Keys come from the file being read, so control characters are shown as \u00XX and very long
// keys are cut: an error line must stay one readable line whatever the file holds.
std::string PointerToKey(std::string_view parent, std::string_view key);
std::string PointerToIndex(std::string_view parent, size_t index);

}  // namespace gv
