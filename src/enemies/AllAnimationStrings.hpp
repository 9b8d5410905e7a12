#pragma once

#include <string>

namespace gv {

// The names of the enemy controller's animation parameters, one record per enemy.
struct AllAnimationStrings {
  std::string IdleStateString = "Idle";               // bool: idle pose
  std::string PatrolStateString = "IsPatrolling";     // bool: walking between patrol markers
  std::string AlertStateString = "isAlert";           // bool: set on the first alert, never cleared
  std::string AimIdleStateString = "AimIdle";         // bool: aiming pose at the cover
  std::string ShootStateString = "Shoot";             // trigger: an assault rifle's shot
  std::string ShootHeavyStateString = "ShootHeavy";   // trigger: a shotgun's or sniper's shot
  std::string ShockedStateString = "Shocked";         // the shocked bool and animation state
  std::string ReloadWeaponString = "ReloadWeapon";    // bool: reloading
  std::string DeathString = "Death";                  // not driven: death is a ragdoll
  std::string HeadHitString = "HeadHit";              // not driven
  std::string BodyHitString = "BodyHit";              // trigger: the hit reaction
  std::string LimbHitString = "LimbHit";              // not driven
};

}  // namespace gv
