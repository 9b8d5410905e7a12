#include "enemies/EnemyHealth.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void EnemyHealth::Start() { health = maxHealth; }

void EnemyHealth::TakeDamage(float damage, HitLocation hitLocation, Rigidbody* hitTransform, Vector3 point,
                             float _force) {
  (void)hitTransform;
  (void)point;
  (void)_force;
  if (isDead) return;  // a second hit in the frame of the kill must not count another defeat
  health -= damage;
  Log::Once("EnemyHealth.HitReaction",
            "EnemyHealth.TakeDamage: hit texts, health bar and hit reactions are not built yet");
  if (health <= 0) Die(hitLocation);
}

void EnemyHealth::Die(HitLocation hitLocation) {
  (void)hitLocation;
  // Set before anything is reported, so that a report that hits this enemy again finds it dead.
  isDead = true;
  Log::Once("EnemyHealth.Die",
            "EnemyHealth: the enemy's defeat (counters, stop progress, ragdoll) is not built yet");
}

}  // namespace gv
