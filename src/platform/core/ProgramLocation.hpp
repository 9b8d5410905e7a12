#pragma once

#include <filesystem>

namespace gv {

// Where the running program's own file lies, so that what ships beside it (the content of an
// installed game, the link a build tree keeps) is found without a path compiled in.
struct ProgramLocation {
  // The folder of the running program; empty when the system cannot say.
  static std::filesystem::path Directory();
};

}  // namespace gv
