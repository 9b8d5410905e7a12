/*
 * Hits a single enemy directly and checks what its health component does with each hit: the
 * helmet, the run of hits that forces a reload, the hit reaction, the health bar, the ragdoll's
 * push and the record of the death. The fixture builds the enemy first and activates it only in
 * Start, so a test can attach parts and set flags in between. Time passes only when a test steps
 * the world, which makes the delays exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyAssaultRifle.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "enemies/HUDNavigationElement.hpp"
#include "enemies/RagdollActivator.hpp"
#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// A bare enemy (root with the randomiser, child with controller and health) and nothing else
// unless a test adds it: no level, no controller, no animator.
struct BareEnemy {
  TestWorld tw;
  // Preferences live in memory, so each enemy begins with an empty store and nothing outlasts the
  // test.
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  EnemyRandomizer* root = nullptr;
  EnemyHealth* health = nullptr;

  BareEnemy() {
    Prefs::Install(store.get());
    root = CreateStandInEnemy(nullptr);
    health = root->enemyHealth;
  }
  // Uninstalls the store before the members are destroyed; otherwise the global would point at a
  // freed store while the world, which is destroyed after it, is torn down.
  ~BareEnemy() { Prefs::Install(nullptr); }
  BareEnemy(const BareEnemy&) = delete;
  BareEnemy& operator=(const BareEnemy&) = delete;

  // Parts and flags belong before this call: it activates the enemy and runs one step, so that its
  // start logic sees them.
  void Start() {
    root->gameObject()->SetActive(true);
    tw.Step();
  }
  void Hit(float damage, HitLocation where = HitLocation::Body) {
    health->TakeDamage(damage, where, nullptr, Vector3::zero, 0);
  }
  EnemyAssaultRifle* GiveWeapon() {
    auto* weapon = GameObject::Create("Rifle", root->transform())->AddComponent<EnemyAssaultRifle>();
    root->enemyAI->currentWeapon = weapon;
    return weapon;
  }
};

TEST(EnemyHealth, HelmetComesOffOnAHeadHitBelowFifty) {
  struct Case {
    float health;
    HitLocation where;
    float damage;
    bool off;
  };
  // The health left after the hit decides: 60 - 15 = 45 is below 50 and frees the helmet, but only
  // for a head hit. The body hit also leaves 45 and the arm hit 39, yet the helmet stays on.
  const Case cases[] = {
      {60, HitLocation::Head, 15, true},
      {60, HitLocation::Body, 15, false},
      {60, HitLocation::Head, 5, false},  // 55 left: not below 50
      {40, HitLocation::LeftArm, 1, false},
  };
  for (const Case& c : cases) {
    BareEnemy e;
    GameObject* helmet = GameObject::Create("Helmet", e.root->transform());
    auto* body = helmet->AddComponent<Rigidbody>();
    body->isKinematic = true;
    e.root->detachableHelmet = body;
    e.Start();
    e.health->health = c.health;
    e.Hit(c.damage, c.where);
    EXPECT_EQ(helmet->transform()->parent() == nullptr, c.off) << c.health << " hit " << int(c.where);
    // Coming off takes two changes together: the helmet leaves its parent and its body is handed
    // over to physics.
    EXPECT_EQ(!body->isKinematic, c.off);
    EXPECT_FALSE(e.health->isDead);
  }
}

TEST(EnemyHealth, ThreeHitsWithinFourSecondsForceAReload) {
  struct Case {
    const char* name;
    std::vector<double> hitTimes;  // seconds after the first hit
    std::vector<int> countAfter;   // consecutiveHits after each hit
  };
  // The 4 s run from the previous hit, not the first: hits at 0, 3 and 6 s are 3 s apart and still
  // make three. From 3 to 7.5 s is a gap of 4.5 s, so that hit counts as the first of a new run.
  // The third hit in a run sets the count back to 0.
  const Case cases[] = {
      {"0, 3, 6 s: the third forces the reload", {0, 3, 6}, {1, 2, 0}},
      {"a gap of more than 4 s starts again", {0, 3, 7.5}, {1, 2, 1}},
      {"after a reload the count starts afresh", {0, 1, 2, 3}, {1, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    BareEnemy e;
    e.GiveWeapon();
    e.root->CanHideAfterHit = true;
    e.health->maxHealth = 1000;
    e.Start();
    double now = 0;
    for (size_t i = 0; i < c.hitTimes.size(); ++i) {
      // The table holds times since the first hit, so only the difference is stepped: 0, 3 and 7.5
      // become steps of 0, 3 and 4.5 s.
      e.tw.StepSeconds(c.hitTimes[i] - now);
      now = c.hitTimes[i];
      e.Hit(1);
      EXPECT_EQ(e.health->consecutiveHits, c.countAfter[i]) << c.name << ", hit " << i;
    }
  }
}

// The first three blocks each spoil one condition for counting. Each block ends its enemy before
// the next begins, as two alive at once would replace each other's installed preferences.
TEST(EnemyHealth, HitsAreNotCountedWithoutTheFlagAWeaponOrWhileReloadingOrByTheKill) {
  {
    BareEnemy e;
    e.GiveWeapon();
    e.Start();  // CanHideAfterHit not set
    e.Hit(1);
    EXPECT_EQ(e.health->consecutiveHits, 0);
  }
  {
    BareEnemy e;
    e.root->CanHideAfterHit = true;
    e.Start();  // no weapon
    e.Hit(1);
    EXPECT_EQ(e.health->consecutiveHits, 0);
  }
  {
    BareEnemy e;
    e.GiveWeapon()->isReloading = true;
    e.root->CanHideAfterHit = true;
    e.Start();
    e.Hit(1);
    EXPECT_EQ(e.health->consecutiveHits, 0);
  }
  {
    BareEnemy e;
    e.GiveWeapon();
    e.root->CanHideAfterHit = true;
    e.Start();
    e.Hit(40);
    e.Hit(40);
    e.Hit(40);  // the third hit kills: no reload on the corpse
    EXPECT_TRUE(e.health->isDead);
    // Two hits of 40 leave 20 of 100, so the third kills. Had it been counted, the run would have
    // reached three and gone back to 0; a count of 2 shows that it was not.
    EXPECT_EQ(e.health->consecutiveHits, 2);
  }
}

TEST(EnemyHealth, HitReactionLastsItsDelayAndTheBarIsClampedThenHiddenAtDeath) {
  BareEnemy e;
  GameObject* hud = UI::CreateObject("Marker");
  auto* marker = hud->AddComponent<HUDNavigationElement>();
  marker->healthBarFront = UI::CreateObject("Front", hud->transform())->AddComponent<Image>();
  marker->healthBarBack = UI::CreateObject("Back", hud->transform())->AddComponent<Image>();
  e.health->hUDNavigationElement = marker;
  e.Start();
  EXPECT_FALSE(marker->healthBarShown) << "hidden when the enemy starts";
  EXPECT_FLOAT_EQ(marker->healthValue, 1);

  e.Hit(25);
  EXPECT_TRUE(marker->healthBarShown);
  EXPECT_FLOAT_EQ(marker->healthBarFront->fillAmount(), 0.75f) << "the front fill at once";
  EXPECT_TRUE(e.health->InHitEffect);
  // Checked at 0.2 s and again at 0.35 s after the hit, so the reaction must end between the two.
  e.tw.StepSeconds(0.2);
  EXPECT_TRUE(e.health->InHitEffect);
  EXPECT_LT(marker->trailingValue, 1);
  EXPECT_GT(marker->trailingValue, 0.75f) << "the trailing fill is on its way";
  e.tw.StepSeconds(0.15);
  EXPECT_FALSE(e.health->InHitEffect);
  e.tw.StepSeconds(1);
  EXPECT_FLOAT_EQ(marker->healthBarBack->fillAmount(), 0.75f);

  // Without a lower limit the bar would get (75 - 500) / 100 = -4.25.
  e.Hit(500);
  EXPECT_TRUE(e.health->isDead);
  EXPECT_FLOAT_EQ(marker->healthValue, 0) << "never less than empty";
  EXPECT_FALSE(marker->healthBarShown);
  EXPECT_FALSE(marker->visible());
}

TEST(EnemyHealth, TheDeathImpulseActsOnceAtTheHitPoint) {
  BareEnemy e;
  e.root->transform()->SetPosition(Vector3(0, 0, 10));
  GameObject* chest = GameObject::Create("Chest", e.root->transform());
  chest->transform()->SetPosition(Vector3(3, 1, 10));
  chest->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);
  auto* body = chest->AddComponent<Rigidbody>();
  body->mass = 2;
  // Without gravity the velocity read below comes from the push alone.
  body->useGravity = false;
  auto* ragdoll = e.root->gameObject()->AddComponent<RagdollActivator>();
  ragdoll->ragdollBodies = {body};
  e.health->ragdollActivator = ragdoll;
  e.Start();
  ASSERT_TRUE(body->isKinematic) << "the animation drives the skeleton while alive";

  // No player in the scene: the push is the enemy's position (0, 0, 10) times the factor, 8.
  const Vector3 hitPoint(3, 1.5f, 10);  // the top of the box, 0.5 m above its centre
  // The hit has to kill before it pushes: death makes the body non-kinematic, and a kinematic body
  // does not respond to an impulse.
  e.health->TakeDamage(500, HitLocation::Body, body, hitPoint, 8);
  EXPECT_TRUE(ragdoll->activated);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(e.health->ForceAppliedOnce);
  EXPECT_NEAR((body->velocity() - Vector3(0, 0, 40)).magnitude(), 0, 1e-3f) << "80 N s on 2 kg";
  // At the hit point the push forward turns the box about +x only (r = (0, 0.5, 0), J along z);
  // a push at any other point (such as the hit point scaled to unit length) tilts the axis.
  const Vector3 spin = body->angularVelocity();
  // A spin near zero has no usable direction, so its size is checked before it is normalised. The
  // push of 80 at 0.5 m above the centre gives 40 about +x.
  ASSERT_GT(spin.magnitude(), 1);
  EXPECT_NEAR(spin.normalized().x, 1, 1e-3f);

  e.health->TakeDamage(500, HitLocation::Body, body, hitPoint, 8);
  // A second push would have doubled the speed to 80.
  EXPECT_NEAR((body->velocity() - Vector3(0, 0, 40)).magnitude(), 0, 1e-3f) << "once";
}

TEST(EnemyHealth, ABareEnemyDiesWithoutAnyOfItsParts) {
  BareEnemy e;
  e.Start();
  // A force and a hit point are passed without a body, and there is no ragdoll, weapon, marker or
  // level, so each of these has to be optional on the way to death.
  e.health->TakeDamage(1000, HitLocation::Head, nullptr, Vector3(1, 2, 3), 15);
  EXPECT_TRUE(e.health->isDead);
  EXPECT_EQ(e.root->enemyAI->currentState, nullptr);
  const auto deaths = e.tw.TraceOfKind("enemyDeath");
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0]["stop"], -1) << "no level: no stop";
  EXPECT_EQ(deaths[0]["zone"], "Head");
}

}  // namespace
}  // namespace gv::test
