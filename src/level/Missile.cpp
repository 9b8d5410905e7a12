#include "level/Missile.hpp"

#include "level/GameplayHandler.hpp"
#include "platform/core/Trace.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/BlastDamage.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/Weapon.hpp"

namespace gv {

void Missile::Awake() {
  if (!rb) rb = gameObject()->GetComponent<Rigidbody>();
}

void Missile::SetTargetPosition(Vector3 playerPosition, GameplayHandler* _gameplayHandler) {
  const Vector2 scatter = Random::insideUnitCircle() * dropRadius;
  targetPosition = playerPosition + Vector3(scatter.x, 0, scatter.y);
  gameplayHandler = _gameplayHandler;
}

// One push toward the aim point, a little lift against a larger downward push; gravity does the
// rest of the arc.
void Missile::Start() {
  const Vector3 d = (targetPosition - transform()->position()).normalized();
  if (rb) {
    rb->AddForce(Vector3(d.x * launchForce, ArcEffectLift * launchForce - downForce, d.z * launchForce),
                 ForceMode::Impulse);
  }
  if (MissileTransform) MissileTransform->LookAt(targetPosition);
}

void Missile::OnCollisionEnter(const Collision&) {
  if (hasExploded_) return;
  hasExploded_ = true;
  Explode();
}

void Missile::Explode() {
  const Vector3 centre = transform()->position();
  GameplayHandler* gh = gameplayHandler;
  if (gh) {
    EffectPool* effects = gh->effectPool ? gh->effectPool.get() : EffectPool::Instance.get();
    if (effects) effects->GetEffect("Explosion", centre, Quaternion::identity);
    if (CharacterActions* soldier = gh->characterActions) {
      soldier->ShotFired = true;
      if (Weapon* weapon = soldier->currentWeapon) weapon->ApplyAirStrikeRecoil();
    }
  }
  lastHits_ = DamageInRadius(centre);
  if (Trace::enabled()) Trace::Record({{"kind", "airstrike"},
                                       {"event", "blast"},
                                       {"at", Trace::Fields::array({centre.x, centre.y, centre.z})},
                                       {"hits", lastHits_}});
  GameObject::Destroy(gameObject());
}

// Every collider in range counts on its own, in the order the query gives them: an enemy with
// head and body in range is hit twice.
int Missile::DamageInRadius(const Vector3& centre) {
  return BlastDamage::Apply(centre, explosionRadius, BlastDamage::Guns::Destroyed, damageLayers, &closestPoint);
}

}  // namespace gv
