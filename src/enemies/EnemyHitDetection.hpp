#pragma once

#include "enemies/EnemyHitZoneDamage.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "player/ShotTarget.hpp"

namespace gv {

class EnemyHealth;
class Rigidbody;

// A hit zone: one body-part collider of an enemy. Everything that hurts an enemy calls one of its
// three entry points, which turn the hit into damage and hand it to the enemy's health. Its zone
// and damages (EnemyHitZoneDamage) are authored per body part in the enemy content.
class EnemyHitDetection : public Behaviour, public ShotTarget, public EnemyHitZoneDamage {
 public:
  // The kinds of hit, each with its death-impulse factor.
  enum class HitKind { RifleBullet, ShotgunBullet, Grenade, ActionCam };

  Handle<EnemyHealth> enemyHealth;
  Handle<Rigidbody> rigidbody;  // receives the death impulse

  void onbulletHitDamage(bool isRifle, Vector3 point) override;  // `point`: world metres
  void onGrenadeHitDamage(Vector3 point) override;
  void onActionCamHitDamage(Vector3 point) override;
  std::optional<float> LivingHealth() const override;

  // The damage of a hit of `kind` on this zone. `random01` in 0..1 picks within a bullet range, so
  // the rule stays a pure function: a head hit ignores it.
  float DamageOf(HitKind kind, float random01) const;
  static float ForceFactorOf(HitKind kind);
  static constexpr float kActionCamDamage = 100;  // health points, the bullet camera's finishing hit

 private:
  void Hit(HitKind kind, const Vector3& point);
};

}  // namespace gv
