/*
 * Checks the life of pooled projectiles by running real frames against a small scene and then
 * reading the pool's queue. A bullet leaves the queue through GetBullet, is launched with
 * PoolsScene::Fire, and rejoins at the back when it hits something or its lifetime runs out, so
 * the queue's size and last element show what happened. Hiding and relaunching bullets in flight
 * is covered too, as is the choice between a blast and a quiet return. Each test body builds its
 * own PoolsScene, so no bullets carry over.
 */
#include <gtest/gtest.h>

#include <set>

#include "player/PoolsScene.hpp"
#include "player/Weapon.hpp"

namespace gv::test {
namespace {

TEST(BulletPool, AnEmptyQueueGrowsThePoolInsteadOfFailing) {
  PoolsScene s;
  EXPECT_EQ(s.bullets->bulletPool.size(), 20u) << "poolSize bullets are made when the pool is created";
  std::set<GameObject*> handedOut;
  for (int shot = 0; shot < 21; ++shot) {
    GameObject* bullet = s.bullets->GetBullet();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->activeSelf()) << "the weapon places and shows the bullet itself";
    PoolsScene::Fire(bullet);
    // The set drops repeated pointers, so 21 entries after 21 shots mean that no bullet was handed
    // out twice.
    handedOut.insert(bullet);
  }
  EXPECT_EQ(handedOut.size(), 21u) << "the 21st shot gets a new bullet, not one in flight";
  EXPECT_TRUE(s.bullets->bulletPool.empty());
}

TEST(BulletPool, ABulletThatTouchesNothingRetiresAfterItsLifetime) {
  PoolsScene s;
  GameObject* bullet = s.bullets->GetBullet();
  PoolsScene::Fire(bullet);
  s.tw.StepSeconds(1);
  EXPECT_GT(bullet->transform()->position().z, 15.0f) << "it flies along its forward at Speed";
  EXPECT_TRUE(bullet->activeSelf());
  // 5.2 s of flight in all. The checks only pin the lifetime between 1 s and 5.2 s here.
  s.tw.StepSeconds(4.2);
  EXPECT_FALSE(bullet->activeSelf()) << "a shot into the sky must not keep a pooled bullet for ever";
  EXPECT_EQ(s.bullets->bulletPool.back().get(), bullet);
  // 19 still waiting plus this one. A bullet queued twice would make 21.
  EXPECT_EQ(s.bullets->bulletPool.size(), 20u);
}

TEST(BulletPool, ABulletGoesBackToThePoolOnItsFirstContact) {
  PoolsScene s;
  s.AddWall(3);
  GameObject* bullet = s.bullets->GetBullet();
  PoolsScene::Fire(bullet);
  // At 20 m/s a bullet covers 3 m in 0.15 s, and half a second is far below the lifetime, so only
  // the contact can have retired it.
  s.tw.StepSeconds(0.5);
  EXPECT_FALSE(bullet->activeSelf());
  EXPECT_EQ(s.bullets->bulletPool.size(), 20u) << "queued once, at the back";
  EXPECT_EQ(s.bullets->bulletPool.back().get(), bullet);
  EXPECT_EQ(s.blastsMade, 0);
}

TEST(BulletPool, ReturnAllHidesTheFlyingAndResumeLaunchesThemAgainFromWhereTheyAre) {
  PoolsScene s;
  GameObject* first = s.bullets->GetBullet();
  GameObject* second = s.bullets->GetBullet();
  PoolsScene::Fire(first);
  PoolsScene::Fire(second);
  s.tw.StepSeconds(0.2);
  s.bullets->ReturnAllBullets();
  // activeInHierarchy also takes in the parents, so this holds whether the bullet itself or an
  // object above it is switched off.
  EXPECT_FALSE(first->activeInHierarchy());
  EXPECT_FALSE(second->activeInHierarchy());
  const float stoppedAt = first->transform()->position().z;
  s.tw.StepSeconds(4);  // the action camera plays; hidden bullets neither fly nor retire
  EXPECT_FLOAT_EQ(first->transform()->position().z, stoppedAt);

  // Slow the body down to see that resuming gives it a fresh launch velocity.
  first->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
  s.bullets->ResumeAllBullets();
  for (GameObject* bullet : {first, second}) {
    EXPECT_TRUE(bullet->activeInHierarchy());
    EXPECT_NEAR(bullet->GetComponent<Rigidbody>()->velocity().z, 20.0f, 1e-3f);
  }
  for (const Handle<GameObject>& queued : s.bullets->bulletPool)
    EXPECT_FALSE(queued->activeInHierarchy()) << "queued bullets stay hidden";
  // Had the 4 hidden seconds counted, the bullets would be 8.4 s old by now and long retired.
  s.tw.StepSeconds(4.2);
  EXPECT_TRUE(first->activeSelf()) << "the lifetime counts from the new launch";
  s.tw.StepSeconds(1);
  EXPECT_FALSE(first->activeSelf());
}

// The rocket's end follows the projectile and the weapon in the hands at the moment of contact.
struct EndCase {
  // Also becomes the last part of the test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  bool rocket;
  WeaponType inHands;
  bool bursts;
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ProjectileEnd : public ::testing::TestWithParam<EndCase> {};

// A projectile bursts if it is a rocket or if the launcher is in the hands at contact; only a
// plain bullet with another weapon in the hands goes back to the queue.
TEST_P(ProjectileEnd, BurstsOrReturnsByKindAndWeaponInHands) {
  const EndCase& c = GetParam();
  PoolsScene s;
  s.AddWall(3);
  EnemyHealth* enemy = s.AddEnemy("Enemy");
  s.AddZone(enemy, HitLocation::Body, {0, 0, 3.5f}, 30);
  GameObject* projectile = c.rocket ? s.bullets->CreateRPGBullet() : s.bullets->GetBullet();
  ASSERT_NE(projectile, nullptr);
  // A burst destroys the object, which leaves the raw pointer dangling. The handle can still be
  // asked, and the pointer is used again only once the handle says the object lives.
  Handle<GameObject> handle = projectile;
  // Every row fires with the rifle in the hands, so a result that follows inHands must come from
  // the moment of contact.
  s.soldier->currentWeaponType = WeaponType::Rifle;
  PoolsScene::Fire(projectile);
  s.tw.Step();
  s.soldier->currentWeaponType = c.inHands;  // the soldier changes weapons while it flies
  s.tw.StepSeconds(0.5);
  if (c.bursts) {
    EXPECT_TRUE(handle.destroyed()) << "the projectile ends in its blast";
    EXPECT_EQ(s.blastsMade, 1);
    // 100 health less the zone's 30 grenade damage, taken once.
    EXPECT_FLOAT_EQ(enemy->health, 70) << "the blast hurts the zone behind the wall";
  } else {
    ASSERT_FALSE(handle.destroyed());
    EXPECT_FALSE(projectile->activeSelf());
    EXPECT_EQ(s.bullets->bulletPool.back().get(), projectile);
    EXPECT_EQ(s.blastsMade, 0);
    EXPECT_FLOAT_EQ(enemy->health, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectileEnd,
    ::testing::Values(EndCase{"RifleBulletWithRifle", false, WeaponType::Rifle, false},
                      EndCase{"RifleBulletAfterTakingUpTheLauncher", false, WeaponType::RPG, true},
                      EndCase{"RocketWithLauncher", true, WeaponType::RPG, true},
                      EndCase{"RocketAfterDroppingTheLauncher", true, WeaponType::Shotgun, true}),
    [](const ::testing::TestParamInfo<EndCase>& row) { return std::string(row.param.name); });

// A rocket's blast kicks the camera with the grenade shake of the gun in the hands (the launcher's
// own, or the slot gun drawn after it), and only once.
TEST(BulletPool, ARocketBlastShakesTheCameraWithTheGunInTheHands) {
  PoolsScene s;
  s.AddWall(3);
  auto* gun = GameObject::Create("Launcher", s.soldier->transform(), false)->AddComponent<Weapon>();
  // The two amounts differ so that the offset read at the end tells which of them was applied.
  gun->GrenadeShake.recoilAmount = 0.2f;
  gun->WeaponRecoil.recoilAmount = 0.5f;
  s.soldier->currentWeapon = gun;
  s.soldier->currentWeaponType = WeaponType::RPG;
  GameObject* rocket = s.bullets->CreateRPGBullet();
  ASSERT_NE(rocket, nullptr);
  PoolsScene::Fire(rocket);
  s.tw.StepSeconds(0.5);
  ASSERT_EQ(s.blastsMade, 1);
  EXPECT_FLOAT_EQ(gun->currentRecoilOffset.x, 0);
  // One GrenadeShake amount, negated; WeaponRecoil's 0.5 has no part in it.
  EXPECT_FLOAT_EQ(gun->currentRecoilOffset.y, -0.2f);
  EXPECT_FLOAT_EQ(gun->currentRecoilOffset.z, -0.2f);
}

}  // namespace
}  // namespace gv::test
