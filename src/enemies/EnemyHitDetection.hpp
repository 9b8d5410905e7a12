#pragma once

#include "enemies/HitLocation.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "player/ShotTarget.hpp"

namespace gv {

class EnemyHealth;
class Rigidbody;

// A hit zone: one body-part collider of an enemy. Everything that hurts an enemy calls one of its
// three entry points, which turn the hit into damage and hand it to the enemy's health.
class EnemyHitDetection : public Behaviour, public ShotTarget {
 public:
  // The kinds of hit, each with its death-impulse factor.
  enum class HitKind { RifleBullet, ShotgunBullet, Grenade, ActionCam };

  HitLocation hitLocation = HitLocation::Body;
  // Damage in health points; authored per zone on the enemy template (these are our defaults).
  float RifleBulletMin = 20, RifleBulletMax = 30;
  float ShotgunBulletMin = 30, ShotgunBulletMax = 45;
  float GrenadeDamage = 60;  // an explosion, and a shotgun hit on the head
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
