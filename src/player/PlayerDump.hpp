#pragma once

#include <nlohmann/json.hpp>

namespace gv {

// The soldier and the gameplay camera for `--dump`, null while no level is loaded:
//   "player": {"position": [x, y, z], "currentCoverState" (the state's name),
//              "pose" (the base animation layer's state), "isInCover",
//              "isFiring", "currentWaypointIndex", "isMoving",
//              "crosshair": [x, y] canvas-local reference units, (0, 0) at the centre, y up,
//              "currentWeaponName", "currentAmmo", "isReloading",
//              "slots": {"rifle", "shotgun" (stored indices), "LastOpenedWeapon"},
//              "currentHealth", "isAlive"}
//   "camera": {"name" (the live virtual camera's object), "fieldOfView" (its lens, degrees)}
nlohmann::ordered_json DumpPlayer();
nlohmann::ordered_json DumpCamera();
//   "pools": {"bullets": {"shown", "queued"}, "<effect name>": {"shown", "queued"}, ...}
nlohmann::ordered_json DumpPools();

}  // namespace gv
