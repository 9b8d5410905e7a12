/*
 * Checks how much damage a hit zone deals for each kind of hit, and how that damage lowers an
 * enemy's health until it dies. The first test asks zones for their damage directly, with the
 * random number passed in so the results are exact. The second goes through the entry points that
 * real hits use and follows one enemy's health across several calls.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "platform/core/Core.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

using Kind = EnemyHitDetection::HitKind;

struct DamageCase {
  HitLocation where;
  Kind kind;
  float random01;
  float damage;
};

// A zone with distinct numbers everywhere, so that a wrong pick shows.
EnemyHitDetection* Zone(HitLocation where) {
  auto* zone = GameObject::Create("Zone")->AddComponent<EnemyHitDetection>();
  zone->hitLocation = where;
  zone->RifleBulletMin = 10;
  zone->RifleBulletMax = 20;
  zone->ShotgunBulletMin = 30;
  zone->ShotgunBulletMax = 50;
  zone->GrenadeDamage = 70;
  return zone;
}

TEST(EnemyHitDetection, DamageOfEachKindOfHit) {
  const DamageCase cases[] = {
      {HitLocation::Head, Kind::RifleBullet, 0.0f, 20},     // a rifle head hit is always the maximum
      {HitLocation::Body, Kind::RifleBullet, 0.0f, 10},
      {HitLocation::LeftLowerLeg, Kind::RifleBullet, 0.5f, 15},
      {HitLocation::Head, Kind::ShotgunBullet, 1.0f, 70},   // the zone's grenade damage, not a shotgun value
      {HitLocation::Body, Kind::ShotgunBullet, 1.0f, 50},
      {HitLocation::RightArm, Kind::ShotgunBullet, 0.25f, 35},
      {HitLocation::Head, Kind::Grenade, 0.9f, 70},
      {HitLocation::Body, Kind::Grenade, 0.1f, 70},
      {HitLocation::Head, Kind::ActionCam, 0.5f, 100},
      {HitLocation::Body, Kind::ActionCam, 0.5f, 100},
  };
  TestWorld tw;
  for (const DamageCase& c : cases) {
    EXPECT_FLOAT_EQ(Zone(c.where)->DamageOf(c.kind, c.random01), c.damage)
        << "zone " << int(c.where) << ", kind " << int(c.kind) << ", random " << c.random01;
  }
}

TEST(EnemyHitDetection, EntryPointsHurtTheEnemyUntilItIsDead) {
  TestWorld tw;
  GameObject* enemy = GameObject::Create("Enemy");
  auto* health = enemy->AddComponent<EnemyHealth>();
  auto* head = enemy->AddComponent<EnemyHitDetection>();
  head->hitLocation = HitLocation::Head;
  head->RifleBulletMax = 30;
  head->GrenadeDamage = 45;
  head->enemyHealth = health;
  health->maxHealth = 120;
  // The step comes after maxHealth is set, because the enemy takes its starting health from that
  // value.
  tw.Step();
  EXPECT_FLOAT_EQ(health->health, 120) << "the enemy starts at maxHealth";

  head->onbulletHitDamage(true, Vector3::zero);
  EXPECT_FLOAT_EQ(health->health, 90);
  head->onGrenadeHitDamage(Vector3::zero);
  EXPECT_FLOAT_EQ(health->health, 45);
  EXPECT_FALSE(health->isDead);
  head->onActionCamHitDamage(Vector3::zero);
  EXPECT_TRUE(health->isDead);
  // Health is not clamped at zero: 45 - 100 leaves -55.
  EXPECT_FLOAT_EQ(health->health, -55);
  head->onGrenadeHitDamage(Vector3::zero);  // a second hit in the frame of the kill
  EXPECT_FLOAT_EQ(health->health, -55) << "a dead enemy ignores hits";
}

}  // namespace
}  // namespace gv::test
