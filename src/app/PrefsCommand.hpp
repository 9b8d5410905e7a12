#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace gv {

// `gunvale prefs list | get KEY | set KEY VALUE [--int|--float|--string]` on the preference store
// of `dataDir`. `args` are the words after "prefs".
//   list  every stored key, sorted, one "KEY<TAB>KIND<TAB>VALUE" line each (texts JSON-quoted)
//   get   the value alone; exit 1 with a message when the key is not stored
//   set   the kind comes from the game's key table (indexed keys included); a key the game does
//         not know needs a kind flag. A value that does not fit is refused and nothing is written.
// list and get open the store read-only and work beside a running game; set takes the
// data-directory lock and is refused while the game holds it.
// Returns 0 on success, 1 for a key not found or a value or write refused, 2 for a usage error.
int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err);

}  // namespace gv
