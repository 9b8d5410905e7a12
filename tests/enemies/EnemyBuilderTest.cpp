/*
 * Builds an enemy from the shipped content and checks the result, first as an inactive object tree
 * and then running in a test world. The static tests follow the references between randomiser, AI,
 * health, ragdoll, hit zones and weapons. The others activate the root, step the world and look at
 * what ray casts, the falling ragdoll and the particle systems do. Each test gets a fresh enemy
 * from the fixture, still inactive, so a test that needs it alive must activate the root and step
 * first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemyShotgun.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyTauntManager.hpp"
#include "enemies/EnemyWeaponBase.hpp"
#include "enemies/HUDNavigationElement.hpp"
#include "enemies/RagdollActivator.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Core.hpp"
#include "platform/graphics/Graphics.hpp"
#include "platform/nav/NavMeshAgent.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "support/ShippedEnemies.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

class EnemyBuilderTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared: the world has to stand before objects
  // are created in it, the parent before the enemy built under it, and the randomiser before the
  // two pointers read from it.
  TestWorld world;
  GameObject* parent = GameObject::Create("Stop");
  EnemyRandomizer* randomizer = BuildEnemy(ShippedEnemyContent(), parent->transform());
  GameObject* root = randomizer->gameObject();
  EnemyAI* ai = randomizer->enemyAI.get();
};

TEST_F(EnemyBuilderTest, InactiveRootUnderParentWithTheCrossReferencesWired) {
  EXPECT_EQ(root->transform()->parent(), parent->transform());
  EXPECT_EQ(root->tag, "Enemy");
  EXPECT_FALSE(root->activeSelf());
  // ASSERT is used for pointers that later lines dereference, so a missing part ends the test with
  // a message instead of a crash.
  ASSERT_NE(ai, nullptr);
  EnemyHealth* health = randomizer->enemyHealth.get();
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->enemyAI.get(), ai);
  EXPECT_EQ(ai->enemyHealth.get(), health);
  EXPECT_EQ(ai->enemyRandomizer.get(), randomizer);
  EXPECT_FLOAT_EQ(health->maxHealth, 100);
  EXPECT_EQ(health->HitLayerIndex, ShippedEnemyContent().HitLayerIndex);
  EXPECT_NE(health->enemyHead.get(), nullptr);
  EXPECT_EQ(health->hUDNavigationElement.get(), nullptr);
  ASSERT_NE(health->ragdollActivator.get(), nullptr);
  EXPECT_EQ(health->ragdollActivator->enemyAI.get(), ai);
  // AI and ragdoll must share one animator, or the two would be acting on different ones.
  EXPECT_EQ(ai->animator.get(), health->ragdollActivator->animator.get());
  ASSERT_NE(ai->animator.get(), nullptr);
  EXPECT_EQ(ai->animator->controller(), ShippedEnemyContent().animator.get());
  EXPECT_NE(ai->navMeshAgent.get(), nullptr);
  EXPECT_NE(ai->enemySounds.get(), nullptr);
  EXPECT_NE(ai->tauntManager.get(), nullptr);
  EXPECT_FLOAT_EQ(ai->gravityGrenade, -9.81f);
  EXPECT_NE(ai->gameObject()->transform()->Find("IndicatorAnchor"), nullptr);
  EXPECT_NE(randomizer->bodyRenderer.get(), nullptr);
  EXPECT_EQ(randomizer->bodyMaterials.size(), 3u);
  EXPECT_EQ(randomizer->VestMaterial.size(), 3u);
  ASSERT_NE(randomizer->helmet.get(), nullptr);
  EXPECT_EQ(randomizer->detachableHelmet->gameObject(), randomizer->helmet.get());
  EXPECT_NE(randomizer->mask.get(), nullptr);
  EXPECT_NE(randomizer->vest.get(), nullptr);
}

// Every zone once, each a collider of the ragdoll with its own kinematic body, on the hit-zone
// layer, and answering for the enemy's health.
TEST_F(EnemyBuilderTest, HitZonesAreTheRagdollsBodies) {
  RagdollActivator* ragdoll = randomizer->enemyHealth->ragdollActivator.get();
  // The argument true takes in inactive objects, which is needed here because the root has not
  // been activated.
  const auto zones = root->GetComponentsInChildren<EnemyHitDetection>(true);
  ASSERT_EQ(zones.size(), 10u);
  // Both sizes are asserted before the loop, which uses one index for all three lists.
  ASSERT_EQ(ragdoll->ragdollBodies.size(), zones.size());
  ASSERT_EQ(ragdoll->ragdollColliders.size(), zones.size());
  EXPECT_EQ(ragdoll->layermask, ShippedEnemyContent().ragdoll.excludedLayers);
  std::set<HitLocation> seen;
  for (size_t i = 0; i < zones.size(); ++i) {
    EnemyHitDetection* zone = zones[i];
    GameObject* object = zone->gameObject();
    seen.insert(zone->hitLocation);
    EXPECT_EQ(object->tag, "Enemy");
    EXPECT_EQ(object->layer, EnemyContent::kHitZoneLayer);
    EXPECT_EQ(zone->enemyHealth.get(), randomizer->enemyHealth.get());
    ASSERT_NE(zone->rigidbody.get(), nullptr);
    EXPECT_TRUE(zone->rigidbody->isKinematic);
    EXPECT_FLOAT_EQ(zone->rigidbody->drag, 1);
    EXPECT_FLOAT_EQ(zone->rigidbody->angularDrag, 2);
    // Ties the order as well as the content: entry i of the bodies and of the colliders must
    // belong to zone i as the child search returns it.
    EXPECT_EQ(ragdoll->ragdollBodies[i].get(), zone->rigidbody.get());
    EXPECT_EQ(ragdoll->ragdollColliders[i]->gameObject(), object);
    // The head's upper rifle damage equals the maximum health of 100 checked in the wiring test.
    if (zone->hitLocation == HitLocation::Head) {
      EXPECT_FLOAT_EQ(zone->RifleBulletMax, 100);
    }
  }
  // Ten zones giving ten different locations means that none is repeated.
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(EnemyBuilderTest, OneInactiveWeaponOfEachKind) {
  ASSERT_EQ(ai->availableWeapons.size(), 3u);
  // Three weapons must leave three entries in this set; two of the same kind would leave two and
  // fail the count at the end.
  std::set<EnemyWeaponType> kinds;
  for (const Handle<EnemyWeaponBase>& handle : ai->availableWeapons) {
    EnemyWeaponBase* w = handle.get();
    ASSERT_NE(w, nullptr);
    kinds.insert(w->enemyweaponType);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->gameObject()->name, EnemyWeaponTypeName(w->enemyweaponType));
    EXPECT_GT(w->fireRate, 0);
    EXPECT_EQ(w->enemyAI.get(), ai);
    ASSERT_NE(w->firePoint.get(), nullptr);
    EXPECT_EQ(w->firePoint->parent(), w->gameObject()->transform());
    EXPECT_NE(w->muzzleFlash.get(), nullptr);
    EXPECT_FALSE(w->shootPool.empty());
    EXPECT_NE(w->audioSource.get(), nullptr);
    EXPECT_NE(w->fireSound, nullptr);
    ASSERT_NE(w->weaponRigidbody.get(), nullptr);
    EXPECT_TRUE(w->weaponRigidbody->isKinematic);
    EXPECT_NE(w->gameObject()->layer, EnemyContent::kHitZoneLayer);
    // The cast gives null for the other kinds, so the pellet count is checked on a shotgun only.
    if (auto* shotgun = dynamic_cast<EnemyShotgun*>(w)) {
      EXPECT_EQ(shotgun->pellets, 6);
    }
  }
  EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(EnemyBuilderTest, TemplateBuildsSeparateEnemies) {
  const EnemyTemplate make = MakeEnemyTemplate(ShippedEnemyContent());
  EnemyRandomizer* second = make(parent->transform());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, randomizer);
  EXPECT_NE(second->enemyAI.get(), ai);
  // The fixture's enemy and the one just made.
  EXPECT_EQ(parent->transform()->childCount(), 2);
}

// The soldier's shots, seen from the front of a standing enemy with helmet and rifle shown: the
// carried gear lets them through to the zone behind it.
TEST_F(EnemyBuilderTest, CarriedGearNeverShieldsAHitZone) {
  // Bits 8 and 9 make 0x300, so the mask is 0xFFFFFCFF. Gear on any other layer is not filtered
  // out by it and would stop the ray if it had a collider there.
  constexpr uint32_t kSoldierAim = ~((1u << 8) | (1u << 9));  // all but projectiles and the soldier
  randomizer->helmet->SetActive(true);
  EnemyWeaponBase* rifle = ai->availableWeapons[0].get();
  rifle->gameObject()->SetActive(true);
  root->SetActive(true);
  world.Step();
  // Read after the step, so the third ray is aimed at where the rifle is once the enemy has been
  // running.
  const Vector3 rifleAt = rifle->transform()->position();
  struct Shot {
    const char* what;
    Vector3 origin;
    HitLocation zone;
  };
  const Shot shots[] = {
      {"through the helmet", Vector3(0, 1.74f, 5), HitLocation::Head},
      {"down onto the helmet", Vector3(0, 6, 0.02f), HitLocation::Head},
      {"through the rifle", Vector3(rifleAt.x, rifleAt.y, 5), HitLocation::Body},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.what);
    RaycastHit hit;
    // The height of the origin picks the direction: the shot from y = 6 goes straight down, while
    // those starting at z = 5 go along negative z. A new row starting above 3 m would also be cast
    // downwards.
    const Vector3 towards = s.origin.y > 3 ? Vector3(0, -1, 0) : Vector3(0, 0, -1);
    ASSERT_TRUE(Physics::Raycast(s.origin, towards, hit, 20, kSoldierAim));
    // The zone must sit on the very object that was hit; if the ray stops at something without
    // one, the test fails and prints its name.
    auto* zone = hit.gameObject->GetComponent<EnemyHitDetection>();
    ASSERT_NE(zone, nullptr) << hit.gameObject->name;
    EXPECT_EQ(zone->hitLocation, s.zone);
  }
}

// The corpse hangs together: each part with a parent is joined to that part's body, and after
// the fall every joint's point keeps its distance from the parent part.
TEST_F(EnemyBuilderTest, TheCorpseFallsInOnePiece) {
  GameObject* ground = GameObject::Create("Ground");
  // The box is 1 m thick and centred at -0.5, which puts its top at y = 0.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
  root->SetActive(true);
  world.Step();
  struct Link {
    std::string part;
    CharacterJoint* joint;
    Transform* parent;
    // Taken before the fall as the reference. The joint's point is fixed in the parent part, so
    // while the joint holds, this distance stays the same however the parts turn.
    float reach;  // metres from the parent part's centre to the joint's point
  };
  std::vector<Link> links;
  Transform* body = ai->transform();
  for (const EnemyBodyPartDef& part : ShippedEnemyContent().bodyParts) {
    // A part without a parent is where the chain starts and has no joint to check.
    if (part.parent.empty()) continue;
    Transform* own = body->Find(part.name);
    Transform* parentPart = body->Find(part.parent);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(parentPart, nullptr);
    auto* joint = own->gameObject()->GetComponent<CharacterJoint>();
    ASSERT_NE(joint, nullptr) << part.name;
    EXPECT_EQ(joint->connectedBody.get(), parentPart->gameObject()->GetComponent<Rigidbody>()) << part.name;
    // The anchor is in the part's own space and has to be turned into a world point before
    // measuring.
    const Vector3 point = own->TransformPoint(joint->anchor);
    links.push_back({part.name, joint, parentPart, Vector3::Distance(point, parentPart->position())});
  }
  // Guards against a loop that passes because it had little or nothing to check.
  ASSERT_EQ(links.size(), 9u);
  // Called directly, so the fall is tested without dealing damage or going through the enemy's
  // death.
  randomizer->enemyHealth->ragdollActivator->ActivateRagdoll();
  world.StepSeconds(4.0);
  for (const Link& link : links) {
    SCOPED_TRACE(link.part);
    EXPECT_TRUE(link.joint->built());
    const Vector3 point = link.joint->transform()->TransformPoint(link.joint->anchor);
    // Allows 5 cm of solver slack: a reach of 0.30 m may end between 0.25 and 0.35 m.
    EXPECT_NEAR(Vector3::Distance(point, link.parent->position()), link.reach, 0.05f);
    EXPECT_GT(link.joint->transform()->position().y, -0.1f) << "on the ground, not through it";
  }
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

// An enemy that has not fired shows no flash at his gun: the engine's default emission would play
// on waking and loop, a flash hanging at every enemy's muzzle.
TEST_F(EnemyBuilderTest, NoFlashShowsAtTheGunBeforeAShot) {
  root->SetActive(true);
  // Two seconds without a shot give an emission that starts on waking time to show itself.
  world.StepSeconds(2);
  int particles = 0, systems = 0;
  for (ParticleSystem* p : world.world().FindObjectsOfType<ParticleSystem>()) {
    ++systems;
    particles += p->particleCount();
  }
  // Without this the test would also pass when no particle system was found, as the sum would be
  // zero then too.
  EXPECT_GT(systems, 0);
  EXPECT_EQ(particles, 0);
}

}  // namespace
}  // namespace gv::test
