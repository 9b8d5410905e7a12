/*
 * Turns a hit on one body part into a damage figure and an impulse factor and passes both to the
 * enemy's health. The three entry points only name the kind of hit; Hit does the rest in one call
 * to TakeDamage. Nothing is stored here between hits.
 */
#include "enemies/EnemyHitDetection.hpp"

#include "enemies/EnemyHealth.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace gv {

void EnemyHitDetection::onbulletHitDamage(bool isRifle, Vector3 point) {
  Hit(isRifle ? HitKind::RifleBullet : HitKind::ShotgunBullet, point);
}

void EnemyHitDetection::onGrenadeHitDamage(Vector3 point) { Hit(HitKind::Grenade, point); }

void EnemyHitDetection::onActionCamHitDamage(Vector3 point) { Hit(HitKind::ActionCam, point); }

// Empty both for a zone without a health and for a dead enemy, so a caller cannot tell the two
// apart.
std::optional<float> EnemyHitDetection::LivingHealth() const {
  const EnemyHealth* health = enemyHealth;
  if (!health || health->isDead) return std::nullopt;
  return health->health;
}

float EnemyHitDetection::DamageOf(HitKind kind, float random01) const {
  const bool head = hitLocation == HitLocation::Head;
  switch (kind) {
    // With the default range of 20 to 30, a random01 of 0.25 gives 22.5 on the body; the head
    // takes the full 30.
    case HitKind::RifleBullet:
      return head ? RifleBulletMax : Mathf::Lerp(RifleBulletMin, RifleBulletMax, random01);
    case HitKind::ShotgunBullet:
      return head ? GrenadeDamage : Mathf::Lerp(ShotgunBulletMin, ShotgunBulletMax, random01);
    case HitKind::Grenade:
      return GrenadeDamage;
    case HitKind::ActionCam:
      return kActionCamDamage;
  }
  return 0;
}

float EnemyHitDetection::ForceFactorOf(HitKind kind) {
  switch (kind) {
    case HitKind::RifleBullet:
      return 8;
    case HitKind::ShotgunBullet:
      return 12;
    case HitKind::Grenade:
    case HitKind::ActionCam:
      return 15;
  }
  return 0;
}

void EnemyHitDetection::Hit(HitKind kind, const Vector3& point) {
  EnemyHealth* health = enemyHealth.get();
  if (health == nullptr) return;
  // Only bullet ranges draw a number, so grenade and action-camera hits leave the seeded source as it is.
  const bool ranged = (kind == HitKind::RifleBullet || kind == HitKind::ShotgunBullet) &&
                      hitLocation != HitLocation::Head;
  // Drawn even when the enemy is already dead, since that is left to TakeDamage; a zone without a
  // health has returned above.
  const float random01 = ranged ? Random::value() : 0.0f;
  health->TakeDamage(DamageOf(kind, random01), hitLocation, rigidbody.get(), point, ForceFactorOf(kind));
}

}  // namespace gv
