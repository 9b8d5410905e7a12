#pragma once

#include <cstdint>

#include "platform/math/Math.hpp"
#include "platform/physics/Physics.hpp"

namespace gv {

// What a blast of the soldier's side (his grenades and rockets, the airstrike's missiles, the
// barrels he sets off) does to what stands within its radius: every enemy hit zone (ShotTarget)
// takes its grenade damage at its point nearest the centre (an enemy with head and body in range
// is hit twice), every practice target its grenade damage, and, for the blasts that can (rockets,
// missiles), a mounted gun is destroyed. The soldier and the props are not touched here.
struct BlastDamage {
  enum class Guns { Spared, Destroyed };
  // Returns the hit zones struck; `lastClosest`, when given, gets the nearest point of the last
  // collider in range.
  static int Apply(const Vector3& centre, float radius, Guns guns, uint32_t layers = Physics::kAllLayers,
                   Vector3* lastClosest = nullptr);
};

}  // namespace gv
