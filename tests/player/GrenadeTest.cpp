/*
 * Throws grenades from the shipped soldier in a headless world and checks the flight, the burst,
 * the slow motion after it and the parsing of the grenade's content file. GrenadeRange builds the
 * soldier, the effect pool and the save; a test then calls ThrowGrenade, steps frames and reads
 * the outcome from the trace, from a ZonedEnemy's health or from the time scale. Prefs is reached
 * through static calls, so the fixture installs its store before touching the save and removes it
 * at the end. The slow-motion rows call OnCollisionEnter by hand, which fixes the moment of the
 * burst.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "level/DummyTarget.hpp"
#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/GrenadeCollisionHandler.hpp"
#include "player/MobileGrenadeThrower.hpp"
#include "player/SoldierBuilder.hpp"
#include "player/Weapon.hpp"
#include "player/content/GrenadeLoader.hpp"
#include "platform/prefs/Prefs.hpp"
#include "progress/DataSaver.hpp"
#include "support/ShippedPlayer.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

constexpr int kGeometry = 0;   // a listed layer of the shipped grenade
constexpr int kUnlisted = 3;   // a layer that does not set a grenade off
constexpr int kHitZones = 10;  // the enemies' zones, listed

// The shipped soldier (his thrower, its release points and grenade) at the origin facing +Z, in a
// world with an effect pool and an in-memory save holding a few grenades.
struct GrenadeRange {
  // Declared first, so the world is built before the other members and destroyed after them.
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  Soldier soldier;
  MobileGrenadeThrower* thrower = nullptr;
  EffectPool* effects = nullptr;

  GrenadeRange() {
    // The store goes in before the count is written, so the five grenades belong to this fixture's
    // save.
    Prefs::Install(store.get());
    DataSaver::GrenadeCount = 5;
    {
      World::Batch batch(tw.world());
      soldier = BuildSoldier(ShippedPlayerContent());
      effects = EffectsBuilder::BuildEffectPool(ShippedPlayerContent().effects);
    }
    thrower = soldier.actions->mobileGrenadeThrower;
    tw.Step();
  }
  // This body runs before the members are destroyed, so Prefs lets go of the store while it still
  // exists.
  ~GrenadeRange() { Prefs::Install(nullptr); }

  static GameObject* Box(const char* name, int layer, Vector3 centre, Vector3 size) {
    GameObject* box = GameObject::Create(name);
    box->layer = layer;
    box->transform()->SetPosition(centre);
    box->AddComponent<BoxCollider>()->size = size;
    return box;
  }
  // Steps frames until `seconds` of physics time have passed since now.
  void StepPhysics(double seconds) {
    // The microsecond taken off absorbs rounding in the summed fixed steps; without it a sum just
    // short of the end would cost one more frame. Whole frames are stepped, so the time reached
    // can lie a little past the end.
    const double end = tw.world().clock().fixedTime() + seconds - 1e-6;
    while (tw.world().clock().fixedTime() < end) tw.Step();
  }
  // Counts the trace records of kind "grenade", of which a burst leaves one, so a second explosion
  // of the same grenade would show as 2.
  int Bursts() const { return static_cast<int>(tw.TraceOfKind("grenade").size()); }
};

// An enemy with a head and a body zone on the hit-zone layer, its feet at `at`.
struct ZonedEnemy {
  EnemyHealth* health = nullptr;
  // The damage is set per zone, so a blast that reaches head and body costs the enemy twice this
  // value, 60 by default.
  explicit ZonedEnemy(Vector3 at, float grenadeDamage = 30) {
    GameObject* root = GameObject::Create("Enemy");
    root->transform()->SetPosition(at);
    health = root->AddComponent<EnemyHealth>();
    // Far above any damage dealt here, so an enemy survives and its loss can be read as a plain
    // difference.
    health->maxHealth = 1000;
    // With boxes 0.4 m high the head spans 1.5 to 1.9 m and the body 0.9 to 1.3 m above the feet,
    // so the zones do not overlap.
    for (auto [where, height] : {std::pair{HitLocation::Head, 1.7f}, {HitLocation::Body, 1.1f}}) {
      GameObject* part = GameObject::Create("Zone", root->transform());
      part->layer = kHitZones;
      part->tag = "Enemy";
      part->transform()->SetLocalPosition(Vector3(0, height, 0));
      part->AddComponent<BoxCollider>()->size = Vector3(0.4f, 0.4f, 0.4f);
      auto* zone = part->AddComponent<EnemyHitDetection>();
      zone->hitLocation = where;
      zone->GrenadeDamage = grenadeDamage;
      // Both zones report to the one EnemyHealth, which is why lost() gives the sum of their hits.
      zone->enemyHealth = health;
    }
  }
  float lost() const { return health->maxHealth - health->health; }
};

TEST(GrenadeArc, TheReleaseVelocityReachesTheTargetInOneSecondUnderTheWorldsGravity) {
  struct Row {
    const char* what;
    Vector3 offset;    // target minus release point, metres
    Vector3 velocity;  // expected, metres per second
  };
  // For a flight of one second the velocity equals the offset, plus half of 9.81 upward to make up
  // for the fall: 3 m up needs 3 + 4.905 = 7.905.
  const Row rows[] = {
      {"10 m ahead on level ground", {0, 0, 10}, {0, 4.905f, 10}},
      {"4 m ahead and 3 m up", {0, 3, 4}, {0, 7.905f, 4}},
      {"straight below, no horizontal part", {0, -1.5f, 0}, {0, 3.405f, 0}},
      {"diagonal, 2 m down", {6, -2, 8}, {6, 2.905f, 8}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A new range for each row puts the count back to 5, which the check for 4 after one throw
    // relies on.
    GrenadeRange range;
    const Vector3 origin = range.thrower->rightHandThrowPoint->position();
    const Vector3 v = range.thrower->CalculateVelocity(origin + r.offset, origin, 1);
    EXPECT_NEAR(v.x, r.velocity.x, 1e-4f);
    EXPECT_NEAR(v.y, r.velocity.y, 1e-4f);
    EXPECT_NEAR(v.z, r.velocity.z, 1e-4f);

    // Passing false selects the right hand, whose release point the offset was measured from.
    GrenadeCollisionHandler* grenade = range.thrower->ThrowGrenade(origin + r.offset, false);
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(DataSaver::GrenadeCount, 4) << "spent at the release";
    range.StepPhysics(1);
    const Vector3 landed = grenade->transform()->position();
    // Stepped integration lands a few centimetres low; nothing else may move it.
    EXPECT_LT(Vector3::Distance(landed, origin + r.offset), 0.15f)
        << "landed at " << landed.x << ", " << landed.y << ", " << landed.z;
    EXPECT_FALSE(grenade->hasExploded) << "nothing listed was touched";
  }
}

TEST(GrenadeArc, TheLeftHandReleasesFromItsOwnPointAndTheGrenadeSpins) {
  GrenadeRange range;
  GrenadeCollisionHandler* left = range.thrower->ThrowGrenade(Vector3(0, 0, 10), true);
  ASSERT_NE(left, nullptr);
  // Compared before any frame runs, since the first physics step would already carry the grenade
  // away from the hand.
  EXPECT_EQ(left->transform()->position(), range.thrower->leftHandThrowPoint->position());
  EXPECT_EQ(left->explosionRadius, range.thrower->explosionRadius);
  EXPECT_EQ(left->weapon.get(), range.soldier.actions->currentWeapon.get());
  // The impulse shows in the angular velocity only once physics has stepped.
  range.tw.Step(2);
  const Vector3 spin = left->rb->angularVelocity();
  EXPECT_GT(spin.y, 0.1f) << "an angular impulse about the vertical axis";
  EXPECT_NEAR(spin.x, 0, 1e-3f);
}

TEST(GrenadeBurst, ItBouncesOffAnUnlistedWallAndBurstsOnceOnTheListedFloor) {
  GrenadeRange range;
  // One metre thick around y = -0.5, so the floor's surface lies at y = 0.
  GrenadeRange::Box("Ground", kGeometry, Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  // The wall's near face is at z = 3.75, across the path to the aim point at z = 8.
  GrenadeRange::Box("Wall", kUnlisted, Vector3(0, 2, 4), Vector3(6, 4, 0.5f));
  // Held by handle, not by raw pointer, because a grenade's object is removed during play and a
  // handle can tell.
  Handle<GrenadeCollisionHandler> grenade = range.thrower->ThrowGrenade(Vector3(0, 0, 8), false);
  ASSERT_TRUE(grenade);
  range.StepPhysics(0.5);
  EXPECT_FALSE(grenade->hasExploded) << "the wall is not listed";
  EXPECT_LT(grenade->transform()->position().z, 4) << "it came back off the wall";
  // Waits at most 150 frames and stops in the frame of the first burst, so the contact point and
  // the effect are read while fresh.
  for (int i = 0; i < 150 && range.Bursts() == 0; ++i) range.tw.Step();
  ASSERT_EQ(range.Bursts(), 1) << "it fell onto the floor";
  EXPECT_LT(grenade->closestPoint.y, 0.5f);
  const std::vector<GameObject*> shown = range.effects->ShownEffects("Explosion");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_LT(shown[0]->transform()->position().y, 0.5f) << "on the floor, not at the wall";
  EXPECT_TRUE(range.soldier.actions->ShotFired);
  // StepPhysics counts physics time, so at a scale of 0.3 these 0.4 s take about 1.3 real seconds
  // of frames.
  range.StepPhysics(0.4);  // further bounces on the floor, in slow motion
  EXPECT_EQ(range.Bursts(), 1);
}

TEST(GrenadeBurst, EveryHitZoneInRangeTakesItsGrenadeDamageAndNothingElseIsHurt) {
  GrenadeRange range;
  ZonedEnemy target(Vector3(0, 0, 10));
  ZonedEnemy beside(Vector3(2, 0, 11));
  // Ten metres beyond the aimed enemy, out of the blast's reach.
  ZonedEnemy far(Vector3(0, 0, 20));
  // A tutorial target answers for itself: a zone on it is not struck as an enemy's.
  ZonedEnemy dummy(Vector3(-1, 0, 10));
  for (Transform* part : dummy.health->transform()->children())
    part->gameObject()->AddComponent<DummyTarget>()->DamageToGetFromGrenade = 10;
  // One frame lets the new enemies start before the throw.
  range.tw.Step();
  const float soldierHealth = range.soldier.actions->currentHealth;

  // Aimed at the target's body: the first contact is that zone.
  range.thrower->ThrowGrenade(Vector3(0, 1.1f, 10), false);
  // The flight to the aim point takes one second; the extra tenth leaves room for the contact and
  // the blast.
  range.StepPhysics(1.1);
  ASSERT_EQ(range.Bursts(), 1);
  EXPECT_EQ(range.tw.TraceOfKind("grenade")[0]["by"], "player");
  EXPECT_EQ(range.tw.TraceOfKind("grenade")[0]["hits"], 4) << "head and body of two enemies";
  // Two zones at 30 each. The zone struck directly is not charged a second time for the contact.
  EXPECT_FLOAT_EQ(target.lost(), 60);
  EXPECT_FLOAT_EQ(beside.lost(), 60);
  EXPECT_FLOAT_EQ(far.lost(), 0);
  EXPECT_FLOAT_EQ(dummy.lost(), 0);
  EXPECT_FLOAT_EQ(range.soldier.actions->currentHealth, soldierHealth);
}

// The blast's slow motion against the grenade's removal, its destruction and the pause.
TEST(GrenadeSlowMotion, TheScaleComesBackWhateverHappensToTheGrenade) {
  struct Row {
    const char* what;
    double burstAfter;  // game seconds after the release
    bool destroyAtBurst;
    bool pauseDuring;
  };
  const Row rows[] = {
      {"a burst in mid-flight", 1, false, false},
      {"a burst 0.2 s before the lifetime removal", 4.8, false, false},
      {"a grenade destroyed at its burst", 1, true, false},
      {"a pause during the slow motion", 1, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    GrenadeRange range;
    // Aimed 30 m up with no scenery around, so nothing but the hand-made collision can set it off.
    GrenadeCollisionHandler* grenade = range.thrower->ThrowGrenade(Vector3(0, 30, 0), false);
    // The raw grenade pointer dangles once the object is removed; this handle can still be tested
    // afterwards.
    Handle<GameObject> object = grenade->gameObject();
    // At 60 frames a second 4.8 s is 288 frames. Game and real time agree here because the slow
    // motion has not begun.
    range.tw.world().StepFrames(static_cast<int>(r.burstAfter * 60));
    ASSERT_TRUE(object) << "still flying";
    Collision floor;
    // Placed 50 m down, out of the grenade's way; only its layer matters to the handler.
    floor.gameObject = GrenadeRange::Box("Floor", kGeometry, Vector3(0, -50, 0), Vector3::one);
    grenade->OnCollisionEnter(floor);
    grenade->OnCollisionEnter(floor);
    EXPECT_EQ(range.Bursts(), 1) << "once per grenade";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    // The restore has to run even though the object that caused the slow motion is gone.
    if (r.destroyAtBurst) GameObject::Destroy(object.get());
    range.tw.StepSeconds(0.5);
    if (r.pauseDuring) Time::Pause();
    // Together with the 0.5 s before, this makes 1.4 real seconds, just short of the restore; the
    // 0.2 s that follow go past it.
    range.tw.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(Time::timeScale(), r.pauseDuring ? 0.0f : 0.3f) << "1.5 real seconds";
    range.tw.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), r.pauseDuring ? 0.0f : 1.0f) << "a pause wins over the restore";
    EXPECT_FALSE(object) << "removed";
    if (r.pauseDuring) {
      Time::SetTimeScale(1);  // what the resume button does
      range.tw.StepSeconds(2);
      EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
  }
}

TEST(GrenadeSlowMotion, AnUnexplodedGrenadeIsRemovedAfterItsLifetimeWithoutSlowMotion) {
  GrenadeRange range;
  Handle<GameObject> object = range.thrower->ThrowGrenade(Vector3(0, 30, 0), false)->gameObject();
  // 4.9 s and then 5.1 s bracket the lifetime removal from both sides.
  range.tw.StepSeconds(4.9);
  EXPECT_TRUE(object);
  range.tw.StepSeconds(0.2);
  EXPECT_FALSE(object);
  EXPECT_EQ(range.Bursts(), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The extra text is spliced in before another key, so it must be empty or end with a comma, or the
// JSON breaks for the wrong reason.
std::string GrenadeFile(const std::string& extra, const std::string& layers = "[0, 10]") {
  return R"({"version": 1, "explosionRadius": 5, "leftHandThrowPoint": [-0.3, 1.7, 0.3],
             "rightHandThrowPoint": [0.3, 1.7, 0.3], "grenade": {"radius": 0.07, "mass": 0.4}, )" +
         extra + R"("DamageLayers": )" + layers + "}";
}

TEST(GrenadeContent, ABadFileIsRefusedWithItsPlace) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Each case breaks one rule and names the JSON pointer of the offending value; in an array that
  // is the index, so the second 10 in [10, 0, 10] is reported at 2.
  const Case cases[] = {
      {GrenadeFile(R"("gravity": 9.81, )"), "grenade.json: /gravity: "},
      {GrenadeFile(R"("maxLifetime": 0, )"), "grenade.json: /maxLifetime: "},
      {GrenadeFile(R"("spin": 10, )"), "grenade.json: /spin: "},
      {GrenadeFile("", "[]"), "grenade.json: /DamageLayers: "},
      {GrenadeFile("", "[0, 32]"), "grenade.json: /DamageLayers/1: "},
      {GrenadeFile("", "[10, 0, 10]"), "grenade.json: /DamageLayers/2: the layer 10 is listed twice"},
  };
  for (const Case& c : cases) {
    const auto r = GrenadeLoader::Parse(c.text, "grenade.json");
    ASSERT_FALSE(r.ok()) << c.text;
    ASSERT_FALSE(r.errors.empty());
    // A search backward from position 0 can match only at the start, so this asks whether the
    // message begins with the expected text.
    EXPECT_EQ(r.errors[0].ToString().rfind(c.error, 0), 0u) << r.errors[0].ToString();
  }
  const auto good = GrenadeLoader::Parse(GrenadeFile(""), "grenade.json");
  // The message is evaluated only when the assertion fails, so the empty error list of a good file
  // is not indexed.
  ASSERT_TRUE(good.ok()) << good.errors[0].ToString();
  EXPECT_FLOAT_EQ(good.value->gravity, -9.81f) << "the default";
  EXPECT_FLOAT_EQ(good.value->grenade.drag, 0);
}

}  // namespace
}  // namespace gv::test
