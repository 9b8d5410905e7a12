/*
 * Finds the colliders in a sphere and passes each to at most one receiver, tried in order:
 * practice target, enemy hit zone, then mounted gun if the caller allows it.
 */
#include "level/BlastDamage.hpp"

#include "enemies/EnemyHitDetection.hpp"
#include "level/DummyTarget.hpp"
#include "level/MountedMachineGun.hpp"
#include "platform/physics/Collider.hpp"

namespace gv {

int BlastDamage::Apply(const Vector3& centre, float radius, Guns guns, uint32_t layers, Vector3* lastClosest) {
  // Object moves made since the last physics step must reach the colliders before the query reads
  // them.
  Physics::SyncTransforms();
  int hits = 0;
  for (Collider* collider : Physics::OverlapSphere(centre, radius, layers)) {
    const Vector3 closest = collider->ClosestPoint(centre);
    if (lastClosest) *lastClosest = closest;
    if (auto* dummy = collider->GetComponent<DummyTarget>()) {
      dummy->DealDamage(dummy->DamageToGetFromGrenade);
    } else if (auto* zone = collider->GetComponent<EnemyHitDetection>()) {
      zone->onGrenadeHitDamage(closest);
      // Targets and guns are not counted.
      ++hits;
    } else if (guns == Guns::Destroyed) {
      MountedMachineGun::DestroyIfGun(collider);
    }
  }
  return hits;
}

}  // namespace gv
