#pragma once

#include "enemies/HitLocation.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class Rigidbody;

// The enemy's health: what its hit zones subtract. The reactions to a hit (texts, health bar,
// crosshair target, hit animation, forced reload, helmet) and the defeat (counters, stop progress,
// ragdoll, death impulse) come with the enemy soldiers; until then they are logged once.
class EnemyHealth : public Behaviour {
 public:
  float health = 100;  // points; set to maxHealth when the enemy starts
  float maxHealth = 100;
  bool isDead = false;

  // Takes `damage` points off unless the enemy is already dead. `hitTransform` is the struck body
  // part, `point` the world hit point (metres) and `_force` the death impulse's factor.
  void TakeDamage(float damage, HitLocation hitLocation, Rigidbody* hitTransform, Vector3 point,
                  float _force);

 protected:
  void Start() override;

 private:
  void Die(HitLocation hitLocation);
};

}  // namespace gv
