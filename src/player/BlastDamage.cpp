/*
 * Resolves a blast with one sphere query, handling each collider found as the first match of
 * practice target, hit zone or, when the caller asks for it, mounted gun.
 */
#include "player/BlastDamage.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "player/DestructibleGun.hpp"
#include "player/PracticeTarget.hpp"
#include "player/ShotTarget.hpp"

namespace gv {

int BlastDamage::Apply(const Vector3& centre, float radius, Guns guns, uint32_t layers, Vector3* lastClosest) {
  Physics::SyncTransforms();
  int hits = 0;
  for (Collider* collider : Physics::OverlapSphere(centre, radius, layers)) {
    const Vector3 closest = collider->ClosestPoint(centre);
    if (lastClosest) *lastClosest = closest;
    if (auto* dummy = collider->GetComponent<PracticeTarget>()) {
      dummy->TakeWeaponOrBlastHit();
    } else if (auto* zone = collider->GetComponent<ShotTarget>()) {
      zone->onGrenadeHitDamage(closest);
      // Only hit zones count: a blast over one practice target and two zones of one enemy returns
      // 2.
      ++hits;
    } else if (guns == Guns::Destroyed) {
      if (auto* gun = collider->GetComponentInParent<DestructibleGun>()) gun->DestroyByBlast();
    }
  }
  return hits;
}

}  // namespace gv
