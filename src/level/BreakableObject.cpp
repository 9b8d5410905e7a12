/*
 * Keeps the health of a breakable prop and turns hits into a single break. Both TakeDamage forms
 * end in the two-argument one, which calls the derived Break; Break can in turn use
 * ShowPooledEffect, which borrows an effect from the shared pooler.
 */
#include "level/BreakableObject.hpp"

#include <cmath>

#include "platform/anim/ParticleSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "player/ObjectPooler.hpp"

namespace gv {

void BreakableObject::Awake() { currentHealth = maxHealth; }

void BreakableObject::TakeDamage(float damageAmount, bool isrifle) {
  if (isBroken) return;
  if (isrifle) {
    // Damage is rounded to whole points, so 19.5 takes 20 and 0.4 takes nothing.
    currentHealth -= static_cast<int>(std::lround(damageAmount));
    if (currentHealth <= 0) Break();
    return;
  }
  currentHealth = 0;
  Break();
}

void BreakableObject::TakeDamage(float damageAmount, Vector3, bool isrifle) { TakeDamage(damageAmount, isrifle); }

GameObject* BreakableObject::ShowPooledEffect(const std::string& tag) const {
  if (tag.empty()) return nullptr;
  ObjectPooler* pooler = ObjectPooler::Instance.get();
  if (!pooler) return nullptr;
  // Spawned at the prop's position, not as its child as far as this call asks.
  GameObject* effect = pooler->SpawnFromPool(tag, transform()->position(), Quaternion::identity);
  // The pool shows an object that may still be shown from its last spawn: start its burst again.
  if (effect)
    if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
  return effect;
}

}  // namespace gv
