/*
 * Turns a grenade's contact into one blast: the contact is filtered by layer, then Explode shows
 * the effect, hurts what is in reach, records the hit count and destroys the grenade. The
 * exploded_ flag is shared by every route into Explode. The level found through the alert hub, or
 * else the current one, supplies the soldier and the impact effects.
 */
#include "enemies/EnemyGrenade.hpp"
#include "enemies/EnemyLevel.hpp"

#include "enemies/AlertManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Trace.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Physics.hpp"
#include "player/BreakableProp.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/Weapon.hpp"

namespace gv {
namespace {

EnemyLevel* Controller() {
  AlertManager* hub = AlertManager::Instance;
  if (hub && hub->gameplayHandler) return hub->gameplayHandler;
  return EnemyLevel::current;
}

EffectPool* Effects() {
  EnemyLevel* handler = Controller();
  if (handler && handler->ImpactEffects()) return handler->ImpactEffects();
  return EffectPool::Instance;
}

}  // namespace

void EnemyGrenade::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject.get();
  // The layer number picks one bit of the mask: layer 3 tests 1 << 3 = 8. With the default mask of
  // 0 no contact passes.
  if (!other || (collisionMask & (1u << other->layer)) == 0) return;
  Explode();
}

// The guard mends a double blast: two contacts in one physics step, or a contact in the frame the
// lifetime ends, would otherwise hurt the soldier twice.
void EnemyGrenade::Explode() {
  if (exploded_) return;
  // Set before the blast, so a call that comes back here while damage is being dealt finds it
  // done.
  exploded_ = true;
  ShowBlast();
  const int hits = DamageInRange();
  Trace::Record({{"kind", "grenade"}, {"by", "enemy"}, {"hits", hits}});
  GameObject::Destroy(gameObject());
}

void EnemyGrenade::ShowBlast() const {
  if (!explosionEffect) return;
  // Made without a parent, so the look outlives the grenade, which is destroyed right after.
  if (GameObject* blast = explosionEffect(nullptr))
    blast->transform()->SetPositionAndRotation(transform()->position(), Quaternion::identity);
  EnemyLevel* handler = Controller();
  CharacterActions* soldier = handler ? handler->Soldier() : nullptr;
  if (Weapon* weapon = soldier ? soldier->currentWeapon.get() : nullptr) weapon->ApplyGrenadeShake();
}

int EnemyGrenade::DamageInRange() {
  const Vector3 at = transform()->position();
  // Objects moved since the last physics step must be brought up to date first, or the query would
  // test their old poses.
  Physics::SyncTransforms();
  int hits = 0;
  for (Collider* collider : Physics::OverlapSphere(at, explosionRadius)) {
    closestPoint = collider->ClosestPoint(at);
    // The soldier is looked for on the root of the struck collider's hierarchy, so a collider on
    // one of his limbs still finds him.
    GameObject* root = collider->transform()->root()->gameObject();
    if (CharacterActions* soldier = root->GetComponent<CharacterActions>()) {
      const float before = soldier->currentHealth;
      soldier->DealDamageFromGrenade();
      // Counted by the health actually lost: a call that leaves it unchanged adds no hit, yet
      // still ends the loop.
      if (soldier->currentHealth < before) ++hits;
      if (EffectPool* effects = Effects())
        effects->GetEffect("Blood", closestPoint, EffectPool::ImpactRotation("Blood", closestPoint, Vector3::zero));
      break;  // the soldier ends the examination: props behind him in the list stay whole
    }
    BreakableProp* prop = collider->GetComponent<BreakableProp>();
    if (prop && !prop->IsBroken()) {
      prop->TakeDamage(kBreakableDamage, closestPoint, false);
      ++hits;
    }
  }
  return hits;
}

}  // namespace gv
