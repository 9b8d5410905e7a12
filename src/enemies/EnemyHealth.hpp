#pragma once

#include "enemies/HitLocation.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class EnemyAI;
class EnemyRandomizer;
class HUDNavigationElement;
class RagdollActivator;
class Rigidbody;
class Transform;

// The enemy's health: what its hit zones subtract. A hit pops a text, refreshes and shows the
// health bar, makes the enemy the crosshair's target, plays the hit reaction and counts toward a
// forced reload; the killing hit counts the kill, reports the defeat and hands the body to the
// ragdoll with the impulse at the hit point.
class EnemyHealth : public Behaviour {
 public:
  float health = 100;  // points; set to maxHealth when the enemy starts
  float maxHealth = 100;
  bool isDead = false;
  int DeathLayerIndex = 0;  // declared, not read
  int HitLayerIndex = 2;    // the animation layer of the hit reaction
  Handle<EnemyAI> enemyAI;
  Handle<RagdollActivator> ragdollActivator;
  float forcePower = 10;  // declared, not read
  Handle<HUDNavigationElement> hUDNavigationElement;
  Handle<Transform> enemyHead;  // where hit texts appear
  bool HelmetDetached = false;  // declared, not read
  bool InHitEffect = false;
  float hitEffectDelay = 0.3f;  // seconds of the hit reaction
  bool damageRecieved = false;  // never set: the bar is shown on every hit
  bool ForceAppliedOnce = false;
  int consecutiveHits = 0;
  float lastHitTime = 0;  // game time of the last counted hit
  static constexpr float hitResetTime = 4.0f;  // seconds
  int hitThreshold = 3;
  static constexpr float kHelmetHealth = 50;  // a head hit below this knocks the helmet off

  // Takes `damage` points off unless the enemy is already dead. `hitTransform` is the struck body
  // part, `point` the world hit point (metres) and `_force` the death impulse's factor.
  void TakeDamage(float damage, HitLocation hitLocation, Rigidbody* hitTransform, Vector3 point,
                  float _force);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ReactToHit();
  Routine HitEffect();
  void CountHitForReload();
  void RefreshHealthBar();
  void Die(HitLocation hitLocation, Rigidbody* hitTransform, const Vector3& point, float force);
  void CountKill(HitLocation hitLocation);
  void ReportDefeat(HitLocation hitLocation);
  void FallDown(Rigidbody* hitTransform, const Vector3& point, float force);
  void TraceDeath(HitLocation hitLocation) const;
  EnemyRandomizer* randomizer() const;
  Transform* root() const;  // what the stops list: the randomiser's transform
};

}  // namespace gv
