#pragma once

#include <nlohmann/json.hpp>

namespace gv {

// The enemies in play for `--dump` (active ones, the dead lying as ragdolls included), in the
// order they were made; an empty array while no level is loaded:
//   "enemies": [{"state" (the behaviour state's name, "None" once dead), "health",
//                "position": [x, y, z], "weapon" (its kind, null without one), "isDead",
//                "stop" (the index of the stop that made it), and, while its marker is on
//                screen, "indicator": [x, y] canvas units of the marker}, ...]
nlohmann::ordered_json DumpEnemies();

}  // namespace gv
