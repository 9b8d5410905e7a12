#include "player/GrenadeCollisionHandler.hpp"

#include <algorithm>

#include "player/PlayerLevel.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/BlastDamage.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/Weapon.hpp"

namespace gv {

void GrenadeCollisionHandler::Awake() {
  if (!rb) rb = gameObject()->GetComponent<Rigidbody>();
  if (!grenade) grenade = gameObject();
}

void GrenadeCollisionHandler::Initialize(GameObject* grenadeObj, ObjectTemplate explosion, float radius, float force,
                                         Weapon* _weapon) {
  grenade = grenadeObj;
  explosionEffect = std::move(explosion);
  explosionRadius = radius;
  explosionForce = force;
  weapon = _weapon;
}

bool GrenadeCollisionHandler::SetsOff(int layer) const {
  return std::find(DamageLayers.begin(), DamageLayers.end(), layer) != DamageLayers.end();
}

void GrenadeCollisionHandler::OnCollisionEnter(const Collision& collision) {
  if (hasExploded || !collision.gameObject) return;
  if (!SetsOff(collision.gameObject->layer)) return;
  hasExploded = true;
  Explode();
}

void GrenadeCollisionHandler::Explode() {
  const Vector3 centre = transform()->position();
  const PlayerLevel* gh = PlayerLevel::current;
  EffectPool* effects = gh && gh->ImpactEffects() ? gh->ImpactEffects() : EffectPool::Instance.get();
  if (effects) effects->GetEffect("Explosion", centre, Quaternion::identity);
  Weapon* held = weapon;
  if (held) held->ApplyGrenadeShake();
  // The thrower's soldier: the one who holds the weapon, else the level's.
  CharacterActions* soldier = held ? held->characterActions.get() : nullptr;
  if (!soldier && gh) soldier = gh->Soldier();
  if (soldier) soldier->ShotFired = true;
  lastHits_ = DamageInRadius(centre);
  if (Trace::enabled()) Trace::Record({{"kind", "grenade"}, {"by", "player"}, {"hits", lastHits_}});
  PlaySlowMotion();
}

// Every collider in range counts on its own: an enemy with head and body in range is hit twice.
// The soldier, props and mounted guns are not hurt by the player's grenade.
int GrenadeCollisionHandler::DamageInRadius(const Vector3& centre) {
  return BlastDamage::Apply(centre, explosionRadius, BlastDamage::Guns::Spared, Physics::kAllLayers, &closestPoint);
}

// A real-time delayed call owned by the thrower, not a routine of the grenade: the grenade may be
// removed (its lifetime ran out) or destroyed during the 1.5 s, and the scale must still come back.
// A pause taken meanwhile wins: the restore then leaves the scale at 0.
void GrenadeCollisionHandler::PlaySlowMotion() {
  Time::SetSlowMotion(kSlowMotionScale);
  Handle<GameObject> self = grenade ? grenade : Handle<GameObject>(gameObject());
  Tween restore = DOVirtual::DelayedCall(
      kSlowMotionSeconds,
      [self] {
        Time::EndSlowMotion();
        if (GameObject* g = self.get()) GameObject::Destroy(g);
      },
      true);
  if (slowMotionOwner) restore.SetTarget(slowMotionOwner);
}

}  // namespace gv
