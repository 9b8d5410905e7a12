/*
 * Fires pooled enemy bullets down a small range and checks how each flight ends. A bullet is taken
 * from the pool, moves along its direction at 20 m/s, and goes back inactive when it hits
 * something or its time runs out. What it hits decides the rest: the soldier may lose health and
 * bleed, and some surfaces show an effect. Each test, and each table row, builds its own range, so
 * health, effects and pool start afresh.
 */
#include <gtest/gtest.h>

#include <set>

#include "enemies/EnemyWeaponRange.hpp"
#include "level/Barrel.hpp"

namespace gv::test {
namespace {

TEST(EnemyBulletPool, MakesTwentyUpFrontAndGrowsByOneWhenAllAreInFlight) {
  EnemyWeaponRange r;
  ASSERT_EQ(r.pool->bulletPool.size(), 20u);
  for (const Handle<EnemyBullet>& queued : r.pool->bulletPool) {
    EXPECT_FALSE(queued->gameObject()->activeSelf());
    EXPECT_EQ(queued->transform()->parent(), r.pool->transform());
  }
  // Noted before the loop, because handing bullets out removes them from the queue.
  const EnemyBullet* first = r.pool->bulletPool.front();
  const EnemyBullet* second = r.pool->bulletPool[1];

  std::set<EnemyBullet*> handedOut;
  for (int i = 0; i < 21; ++i) {
    EnemyBullet* bullet = r.pool->GetBullet();
    ASSERT_NE(bullet, nullptr);
    if (i == 0) {
      EXPECT_EQ(bullet, first) << "first in, first out";
    }
    if (i == 1) {
      EXPECT_EQ(bullet, second);
    }
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    handedOut.insert(bullet);
  }
  // A set drops duplicates, so a bullet handed out twice would leave fewer than 21.
  EXPECT_EQ(handedOut.size(), 21u) << "the 21st request makes a new bullet, never one in flight";
  EXPECT_TRUE(r.pool->bulletPool.empty());

  for (EnemyBullet* bullet : handedOut) r.pool->ReturnBullet(bullet);
  EXPECT_EQ(r.pool->bulletPool.size(), 21u) << "the grown bullet stays in the pool";
  EnemyBullet* again = *handedOut.begin();
  // This bullet is already queued; accepting it again would let two later requests receive the
  // same one.
  r.pool->ReturnBullet(again);
  EXPECT_EQ(r.pool->bulletPool.size(), 21u) << "a bullet returned twice is queued once";
  EXPECT_FALSE(again->gameObject()->activeSelf());

}

TEST(EnemyBullet, ABulletThatHitsNothingIsReturnedAfterFiveSeconds) {
  EnemyWeaponRange r;
  EnemyBullet* bullet = r.Fire({0, 50, 0}, {0, 0, 2});  // above the soldier; not a unit vector
  // The direction (0, 0, 2) is scaled to length 1; otherwise the bullet would fly at twice its
  // speed.
  EXPECT_FLOAT_EQ(bullet->moveDirection.z, 1);
  r.tw.StepSeconds(4.9);
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  EXPECT_NEAR(bullet->transform()->position().z, 98, 0.5f) << "20 m/s along its direction";
  r.tw.StepSeconds(0.2);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  EXPECT_TRUE(r.InPool(bullet));
  // At 5.1 s a bullet still flying would be at 102 m. It stands near 100 because it stopped when
  // it was returned at 5 s.
  EXPECT_NEAR(bullet->transform()->position().z, 100, 0.5f);
}

// At a stop the soldier is always "in cover" (isInCover); he is out of it while he peeks out and
// aims (isFiring), and only then can a bullet hurt him.
TEST(EnemyBullet, HurtsTheSoldierOnlyWhileHePeeksOutToAim) {
  struct Row {
    bool inCover, firing, hurt;
  };
  const Row rows[] = {{true, true, true}, {true, false, false}, {false, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "inCover " << row.inCover << ", firing " << row.firing);
    EnemyWeaponRange r;
    r.soldier->isInCover = row.inCover;
    r.soldier->isFiring = row.firing;
    EnemyBullet* bullet = r.Fire({0, 1, 0}, {0, 0, 1});
    r.tw.StepSeconds(1);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "the soldier stops the bullet either way";
    EXPECT_TRUE(r.InPool(bullet));
    // The bullet comes from z = 0, so it meets the near side of the capsule, half a metre before
    // the soldier's centre.
    EXPECT_NEAR(bullet->transform()->position().z, EnemyWeaponRange::kSoldierZ - 0.5f, 1e-3f)
        << "moved to the hit point on the capsule";
    EXPECT_EQ(r.soldier->currentHealth < 100, row.hurt);
    EXPECT_EQ(r.effects->ShownEffects("Blood").size(), row.hurt ? 1u : 0u);
  }
}

TEST(EnemyBullet, SurfacesShowTheirEffectFacingTheNormalAndEveryHitReturnsTheBullet) {
  struct Row {
    const char* tag;
    const char* effect;  // null: none shown
  };
  const Row rows[] = {{"Concrete", "Concrete"}, {"Metal", "Metal"}, {"Breakable", nullptr},
                      {"Enemy", nullptr},       {"Untagged", nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    EnemyWeaponRange r;
    GameObject* wall = r.AddWall(row.tag, 3);
    if (std::string(row.tag) == "Breakable") wall->AddComponent<Barrel>();
    EnemyBullet* bullet = r.Fire({0, 1, 0}, {0, 0, 1});
    r.tw.StepSeconds(0.5);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "the thin wall stops it";
    EXPECT_TRUE(r.InPool(bullet));
    // The wall is centred at z = 3 and its near face is at 2.975; unstopped, the bullet would be
    // about 10 m out after half a second.
    EXPECT_NEAR(bullet->transform()->position().z, 3 - 0.025f, 1e-3f);
    for (const char* name : {"Blood", "Concrete", "Metal"}) {
      const auto shown = r.effects->ShownEffects(name);
      // The null test must come first, because building a string from a null pointer is undefined.
      const bool expected = row.effect && std::string(row.effect) == name;
      ASSERT_EQ(shown.size(), expected ? 1u : 0u) << name;
      // Without an expected effect the list is empty, and the checks below would index into it.
      if (!expected) continue;
      EXPECT_NEAR(shown[0]->transform()->position().z, 3 - 0.025f, 1e-3f);
      EXPECT_NEAR(Vector3::Distance(shown[0]->transform()->forward(), {0, 0, -1}), 0, 1e-3f)
          << "it faces along the surface normal";
    }
    EXPECT_EQ(r.soldier->currentHealth, 100);
  }
}

TEST(EnemyBullet, FliesThroughLayersOutsideItsHitMask) {
  EnemyWeaponRange r;
  r.AddWall("Concrete", 3)->layer = 9;
  EnemyBullet* bullet = r.Fire({0, 20, 0}, {0, 0, 1});  // over the soldier
  // Clearing bit 9 takes the wall's layer out of the mask, before the world is stepped.
  bullet->hitMask = ~(1u << 9);
  r.tw.StepSeconds(0.5);
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  // Half a second at 20 m/s is 10 m, well beyond the wall at 3.
  EXPECT_GT(bullet->transform()->position().z, 9);
  EXPECT_TRUE(r.effects->ShownEffects("Concrete").empty());
}

}  // namespace
}  // namespace gv::test
