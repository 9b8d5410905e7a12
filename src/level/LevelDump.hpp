#pragma once

#include <nlohmann/json.hpp>

namespace gv {

// The state of the level being played, for `--dump`:
//   {"GameplayHandler": {...} or null, "LevelsHandler": {...} or null}
// (docs/level.md lists the fields). Null while no level is being played.
nlohmann::ordered_json DumpLevelPlay();

}  // namespace gv
