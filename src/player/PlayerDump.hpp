#pragma once

#include <nlohmann/json.hpp>

namespace gv {

// The soldier and the gameplay camera for `--dump`, null while no level is loaded:
//   "player": {"position": [x, y, z], "currentCoverState" (the state's name),
//              "pose" (the base animation layer's state), "isInCover",
//              "isFiring", "currentWaypointIndex", "isMoving",
//              "crosshair": [x, y] canvas-local reference units, (0, 0) at the centre, y up}
//   "camera": {"name" (the live virtual camera's object), "fieldOfView" (its lens, degrees)}
nlohmann::ordered_json DumpPlayer();
nlohmann::ordered_json DumpCamera();

}  // namespace gv
