#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyAIFixture.hpp"
#include "enemies/EnemyGrenade.hpp"
#include "enemies/EnemyGrenadeBuilder.hpp"
#include "enemies/EnemyGrenadeThrowState.hpp"
#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "enemies/content/EnemyContentLoader.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "level/BreakableObject.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/EffectPool.hpp"

namespace gv::test {
namespace {

constexpr int kPlayerLayer = 9;
constexpr uint32_t kGroundAndSoldier = (1u << 0) | (1u << kPlayerLayer);
constexpr float kSoldierRadius = 0.5f;  // metres, the capsule's default

// A prop that records what the blast did to it and breaks, as a real one would.
class RecordingProp : public BreakableObject {
 public:
  struct Call {
    float damage;
    Vector3 point;
    bool rifle;
  };
  std::vector<Call> calls;
  void TakeDamage(float damage, Vector3 point, bool rifle) override {
    calls.push_back({damage, point, rifle});
    isBroken = true;
  }
  void Break() override { isBroken = true; }
};

// The enemy scene with the solid parts a grenade meets: the floor's collider (layer 0), the
// soldier's 2 m capsule (layer 9, tagged "Player", his behaviour disabled so only the blast
// touches him) 15 m down +Z, and an effect pool with "Blood".
class EnemyGrenadeScene : public EnemyScene {
 protected:
  EnemyGrenadeScene() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {80, 1, 80};

    GameObject* body = soldier->gameObject();
    body->tag = "Player";
    body->layer = kPlayerLayer;
    body->AddComponent<CapsuleCollider>()->center = {0, 1, 0};
    soldier->SetEnabled(false);
    body->SetActive(true);

    effects = GameObject::Create("EffectPool", nullptr, false)->AddComponent<EffectPool>();
    effects->effectItems = {
        {"Blood", [](Transform* parent) { return GameObject::Create("Blood", parent, true); }, 2}};
    effects->gameObject()->SetActive(true);
    handler->effectPool = effects;

    grenade.collisionMask = kGroundAndSoldier;
  }

  // An enemy that throws with the grenade template from its hand 1.5 m up.
  EnemyParts Thrower(Vector3 at) {
    EnemyParts e = AddEnemy({.position = at, .covers = {at}});
    GameObject* hand = GameObject::Create("GrenadeSpawnPoint", e.object()->transform());
    hand->transform()->SetLocalPosition({0, 1.5f, 0});
    e.ai->GrenadeSpawnPoint = hand->transform();
    e.ai->grenadePrefab = MakeEnemyGrenadeTemplate(grenade);
    e.ai->gravityGrenade = -9.81f;
    return e;
  }

  // A grenade lying still at `at`, as the template makes it.
  EnemyGrenade* GrenadeAt(Vector3 at) {
    GameObject* go = MakeEnemyGrenadeTemplate(grenade)(nullptr);
    go->transform()->SetPosition(at);
    go->GetComponent<Rigidbody>()->useGravity = false;
    return go->GetComponent<EnemyGrenade>();
  }

  int Grenades() { return static_cast<int>(tw.world().FindObjectsOfType<EnemyGrenade>().size()); }
  std::vector<nlohmann::ordered_json> Blasts() const { return tw.TraceOfKind("grenade"); }
  float Lost() const { return 100 - soldier->currentHealth; }

  EffectPool* effects = nullptr;
  EnemyGrenadeDef grenade;
};

// The lob covers the ground in exactly t seconds and meets the target's height then, for the
// signed gravity it is given; straight up or down it has no horizontal part.
TEST(EnemyGrenadeVelocity, ConstantAccelerationSolution) {
  struct Row {
    const char* name;
    Vector3 target, origin;
    float t, g;
    Vector3 expected;
  };
  const Row rows[] = {
      {"8 m away, 1.5 m lower, gravity down", {8, 0, 0}, {0, 1.5f, 0}, 1, -9.81f, {8, -1.5f + 4.905f, 0}},
      {"the same with +9.81", {8, 0, 0}, {0, 1.5f, 0}, 1, 9.81f, {8, -1.5f - 4.905f, 0}},
      {"diagonal, two seconds", {3, 1, -4}, {0, 1, 0}, 2, -9.81f, {1.5f, 9.81f, -2}},
      {"straight above", {2, 6, 2}, {2, 1, 2}, 1, -9.81f, {0, 5 + 4.905f, 0}},
      {"within 1e-5 m across", {0.000005f, 0, 0}, {0, 0, 0}, 1, -9.81f, {0, 4.905f, 0}},
      {"no flight time", {8, 0, 0}, {0, 0, 0}, 0, -9.81f, {0, 0, 0}},
  };
  TestWorld tw;
  EnemyAI* ai = GameObject::Create("Enemy")->AddComponent<EnemyAI>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ai->gravityGrenade = row.g;
    const Vector3 v = ai->CalculateVelocity(row.target, row.origin, row.t);
    EXPECT_NEAR(v.x, row.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, row.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, row.expected.z, 1e-4f);
  }
}

// Thrown by the physics under the world's gravity, the grenade is where it aimed after 1 s, up
// to the step's integration error.
TEST_F(EnemyGrenadeScene, TheLobReachesItsTargetAfterOneSecond) {
  grenade.collisionMask = 1u << 20;  // a layer nothing is on: it flies undisturbed
  EnemyParts e = Thrower({0, 0, 0});
  for (const Vector3 target : {Vector3(6, 2, 6), Vector3(-10, 3, 1), Vector3(0, 4, -12)}) {
    SCOPED_TRACE(testing::Message() << target.x << " " << target.y << " " << target.z);
    GameObject* thrown = e.ai->ThrowGrenadeAt(target);
    ASSERT_NE(thrown, nullptr);
    EXPECT_NEAR(Vector3::Distance(thrown->transform()->position(), e.ai->GrenadeSpawnPoint->position()), 0, 1e-4f);
    tw.StepSeconds(1);
    EXPECT_LT(Vector3::Distance(thrown->transform()->position(), target), 0.25f);
    GameObject::Destroy(thrown);
    tw.Step();
  }
}

// Release, 0.2 s, a 1 s flight onto the soldier and one blast that hurts him, the pose held to
// 5.2 s after the release, combat at 5.7 s. A second release during the throw throws nothing.
TEST_F(EnemyGrenadeScene, ThrowTimelineLandsOnTheSoldierAndReturnsToCombat) {
  EnemyParts e = Thrower({0, 0, 0});
  IntoCombat(e);
  e.health->health = 30;
  e.ai->TryThrowGrenade();
  ASSERT_EQ(e.state(), "GrenadeThrow");
  ASSERT_TRUE(e.ai->CallMethod("ThrowGrenadeNow")) << "the animation's release reaches the controller";
  const double released = Time::time();
  e.ai->ThrowGrenadeNow();

  tw.StepSeconds(0.15);
  EXPECT_EQ(Grenades(), 0);
  EXPECT_FALSE(e.ai->grenadeThrown);
  tw.StepSeconds(0.1);
  EXPECT_EQ(Grenades(), 1);
  EXPECT_TRUE(e.ai->grenadeThrown);

  ASSERT_TRUE(StepUntil([&] { return !Blasts().empty(); }, 2));
  const double flight = Time::time() - released - 0.2;
  EXPECT_GT(flight, 0.85) << "it reaches the soldier's capsule just before his feet";
  EXPECT_LT(flight, 1.1);
  EXPECT_EQ(Blasts()[0]["by"], "enemy");
  EXPECT_EQ(Blasts()[0]["hits"], 1);
  EXPECT_GE(Lost(), 10);
  EXPECT_LE(Lost(), 20) << "one blast's damage";
  EXPECT_EQ(effects->ShownEffects("Blood").size(), 1u);
  tw.Step();
  EXPECT_EQ(Grenades(), 0) << "gone after its blast";
  GameObject* puff = GameObject::Find("Explosion");
  ASSERT_NE(puff, nullptr) << "the blast's look, where the grenade went off";
  EXPECT_GT(puff->GetComponent<ParticleSystem>()->particleCount(), 0);
  EXPECT_LT(FlatDistance(puff->transform()->position(), soldier->transform()->position()), 1);
  const Handle<GameObject> puffHandle = puff;

  tw.StepSeconds(1.5);
  EXPECT_FALSE(puffHandle) << "the puff removes itself after its lifetime";
  tw.StepSeconds(released + 5.15 - Time::time());
  EXPECT_EQ(e.state(), "GrenadeThrow");
  EXPECT_TRUE(e.animator->GetBool("ThrowGrenade"));
  tw.StepSeconds(0.1);
  EXPECT_EQ(e.state(), "GrenadeThrow");
  EXPECT_FALSE(e.animator->GetBool("ThrowGrenade"));
  EXPECT_FLOAT_EQ(e.animator->GetLayerWeight(EnemyGrenadeThrowState::kThrowLayer), 0);
  tw.StepSeconds(0.4);
  EXPECT_EQ(e.state(), "GrenadeThrow") << "5.65 s after the release";
  tw.StepSeconds(0.1);
  EXPECT_EQ(e.state(), "Combat");
  EXPECT_FALSE(e.ai->grenadeThrown);
  EXPECT_EQ(Blasts().size(), 1u) << "one release, one grenade";
}

// The shipped enemy end to end: its throw clip raises the release, its grenade leaves the hand
// through its own hit zones, goes off on the soldier, and the enemy fights on.
TEST_F(EnemyGrenadeScene, TheShippedEnemyThrowsFromItsAnimation) {
  const ContentResult<EnemyContent> content = EnemyContentLoader::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(content.ok());
  EnemyRandomizer* root = BuildEnemy(*content.value, nullptr);
  EnemyAI* ai = root->enemyAI;
  ai->coverPoints = {Marker("Cover", {0, 0, 0})};
  ai->grenadesEnabled = true;  // the shipped template keeps its enemies' grenades switched off
  root->gameObject()->SetActive(true);
  tw.Step();
  root->enemyHealth->health = 30;
  ai->TryThrowGrenade();
  ASSERT_EQ(std::string(ai->currentStateName()), "GrenadeThrow");
  ASSERT_TRUE(StepUntil([&] { return Grenades() == 1; }, 2)) << "the clip's release and 0.2 s";
  ASSERT_TRUE(StepUntil([&] { return !Blasts().empty(); }, 1.5));
  EXPECT_EQ(Blasts()[0]["hits"], 1);
  EXPECT_GT(Lost(), 0);
  EXPECT_FLOAT_EQ(root->enemyHealth->health, 30) << "the thrower is not hurt";
  ASSERT_TRUE(StepUntil([&] { return std::string(ai->currentStateName()) == "Combat"; }, 6));
  EXPECT_EQ(Blasts().size(), 1u);
}

// Without a template nothing leaves the hand, yet the sequence ends in combat; with the
// template's switch off no throw is decided at all.
TEST_F(EnemyGrenadeScene, NoTemplateStillReturnsAndTheSwitchStopsTheDecision) {
  EnemyParts e = Thrower({0, 0, 0});
  e.ai->grenadePrefab = nullptr;
  IntoCombat(e);
  e.health->health = 30;
  e.ai->TryThrowGrenade();
  e.ai->ThrowGrenadeNow();
  tw.StepSeconds(5.8);
  EXPECT_EQ(e.state(), "Combat");
  EXPECT_EQ(Grenades(), 0);

  e.ai->grenadesEnabled = false;
  tw.StepSeconds(10);  // past the cool-down
  e.ai->TryThrowGrenade();
  EXPECT_EQ(e.state(), "Combat");
}

// Death stops the routine where it is (no return to combat), but the grenade already out
// flies on and goes off on the soldier.
TEST_F(EnemyGrenadeScene, DeathMidThrowLeavesTheGrenadeFlying) {
  EnemyParts e = Thrower({0, 0, 0});
  IntoCombat(e);
  e.health->health = 30;
  e.ai->TryThrowGrenade();
  e.ai->ThrowGrenadeNow();
  tw.StepSeconds(0.4);
  ASSERT_EQ(Grenades(), 1);
  e.ai->ExitCurrentStateOnDeath();
  EXPECT_FALSE(e.ai->throwing());
  tw.StepSeconds(2);
  ASSERT_EQ(Blasts().size(), 1u);
  EXPECT_EQ(Blasts()[0]["hits"], 1);
  tw.StepSeconds(5);
  EXPECT_EQ(e.state(), "None");
}

// The blast hurts the soldier once wherever he stands, behind his cover or peeking out, as long
// as his capsule is within 5 m of it; a second contact in the same step adds nothing.
TEST_F(EnemyGrenadeScene, BlastHurtsTheSoldierOnceInAndOutOfCover) {
  struct Row {
    const char* name;
    float metres;  // from the soldier's axis, level with his middle
    bool inCover, firing, hurt;
  };
  const Row rows[] = {
      {"at his feet, behind cover", 0.6f, true, false, true},
      {"peeking out to aim", 2, true, true, true},
      {"off his stop", 4, false, false, true},
      {"his capsule's edge just inside 5 m", 5 + kSoldierRadius - 0.1f, true, false, true},
      {"just beyond", 5 + kSoldierRadius + 0.1f, true, true, false},
  };
  const Vector3 soldierAt = soldier->transform()->position();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    soldier->currentHealth = 100;
    soldier->isInCover = row.inCover;
    soldier->isFiring = row.firing;
    const size_t before = Blasts().size();
    EnemyGrenade* g = GrenadeAt(soldierAt + Vector3(row.metres, 1, 0));
    tw.Step();
    Collision contact;
    contact.gameObject = GameObject::Find("Floor");
    g->OnCollisionEnter(contact);
    g->OnCollisionEnter(contact);
    g->Explode();
    ASSERT_EQ(Blasts().size(), before + 1);
    EXPECT_EQ(Blasts().back()["hits"], row.hurt ? 1 : 0);
    EXPECT_EQ(Lost() > 0, row.hurt);
    EXPECT_LE(Lost(), 20) << "hurt once";
    tw.Step();
  }
}

// The colliders in reach are examined in the order the query gives them (creation order): a
// prop made before the soldier breaks, a broken one is passed over, an enemy in reach is never
// hurt, and the soldier ends the examination, so a prop made after him stays whole.
TEST_F(EnemyGrenadeScene, PropsBreakOnlyBeforeTheSoldierAndEnemiesAreSpared) {
  const Vector3 blast{0, 1, -10};
  auto prop = [&](const char* name, Vector3 offset) {
    GameObject* go = GameObject::Create(name);
    go->tag = "Breakable";
    go->transform()->SetPosition(blast + offset);
    go->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    return go->AddComponent<RecordingProp>();
  };
  RecordingProp* first = prop("Crate", {2, 0, 0});
  RecordingProp* broken = prop("BrokenCrate", {-2, 0, 0});
  broken->isBroken = true;
  GameObject* enemyPart = GameObject::Create("EnemyBody");
  enemyPart->transform()->SetPosition(blast + Vector3(0, 0, -1));
  enemyPart->layer = EnemyContent::kHitZoneLayer;
  enemyPart->AddComponent<BoxCollider>()->size = {0.4f, 0.6f, 0.3f};
  auto* zone = enemyPart->AddComponent<EnemyHitDetection>();
  auto* enemyHealth = enemyPart->AddComponent<EnemyHealth>();
  zone->enemyHealth = enemyHealth;
  // A second soldier, made after those: the scene's own stands 25 m off, out of reach.
  GameObject* near = GameObject::Create("NearSoldier", nullptr, false);
  near->transform()->SetPosition(blast + Vector3(0, -1, 2));
  near->AddComponent<CapsuleCollider>()->center = {0, 1, 0};
  auto* nearSoldier = near->AddComponent<CharacterActions>();
  nearSoldier->SetEnabled(false);
  near->SetActive(true);
  RecordingProp* behind = prop("LateCrate", {0, 0, -3});

  GrenadeAt(blast)->Explode();
  tw.Step();
  ASSERT_EQ(first->calls.size(), 1u);
  EXPECT_FLOAT_EQ(first->calls[0].damage, 20);
  EXPECT_FALSE(first->calls[0].rifle);
  EXPECT_NEAR(Vector3::Distance(first->calls[0].point, blast + Vector3(1.75f, 0, 0)), 0, 1e-3f)
      << "the prop's point nearest the blast";
  EXPECT_TRUE(broken->calls.empty());
  EXPECT_FLOAT_EQ(enemyHealth->health, enemyHealth->maxHealth);
  EXPECT_LT(nearSoldier->currentHealth, 100);
  EXPECT_TRUE(behind->calls.empty()) << "examined after the soldier: stays whole";
  EXPECT_FLOAT_EQ(soldier->currentHealth, 100);
  EXPECT_EQ(Blasts().back()["hits"], 2) << "the prop and the soldier";
}

// A grenade that lands on a surface outside its mask rolls on and vanishes at 5 s, silently.
TEST_F(EnemyGrenadeScene, ANeverTriggeredGrenadeVanishesAfterFiveSeconds) {
  grenade.collisionMask = 1u << kPlayerLayer;  // the floor does not set it off
  EnemyParts e = Thrower({0, 0, 0});
  GameObject* thrown = e.ai->ThrowGrenadeAt({-8, 0, -8});  // away from the soldier
  const Handle<GameObject> handle = thrown;
  tw.StepSeconds(4.9);
  EXPECT_TRUE(handle) << "still rolling";
  EXPECT_LT(handle->transform()->position().y, 0.5f) << "on the floor, not through it";
  tw.StepSeconds(0.2);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(Blasts().empty());
  EXPECT_FLOAT_EQ(soldier->currentHealth, 100);
}

}  // namespace
}  // namespace gv::test
