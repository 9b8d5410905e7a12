#pragma once

#include "level/content/AuthoredOpponentDef.hpp"
#include "level/content/VehicleDef.hpp"

namespace gv {

class MountedMachineGun;
class Transform;

// Builds the enemy vehicle of a vehicle stop under `levelRoot`, inactive until the stop lets it in:
//   <name>              MountedMachineGun, PathFollower (vehicle mode), BoxCollider tagged "Metal"
//                       (small arms only spark on it) on a kinematic Rigidbody, ShotSound
//     Intact            the hull, and the turning gun:
//       GunPivot        housing and barrel; FirePoint at the muzzle, with its MuzzleFlash
//     Wreck             the burnt-out hull, hidden until destroyed
//     IndicatorAnchor   where its HUD marker points
//   <name> Route        PathCreator: the opponent's route, then its own position, where it stops and fires
// Its transform is the stop's Enemies entry, like an enemy soldier's.
struct VehicleBuilder {
  static MountedMachineGun* Build(const AuthoredOpponentDef& opponent, const VehicleDef& def, Transform* levelRoot);
};

}  // namespace gv
