/*
 * Runs props through their whole life in a stepped test world: placed, hit, broken, and their
 * effects or pieces cleared away. PropYard builds the world, floor, effect pooler and props from a
 * PropsDef, and BarrelRange adds enemies around one oil barrel. A test then calls the damage
 * method directly, advances time with StepSeconds and reads the objects, the trace or the time
 * scale. Timed behaviour is checked just before and just after its moment, so the step lengths
 * within a test depend on each other. The last tests need no world: they check the loader's error
 * places and the positions in the shipped content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "level/AddDestructionForce.hpp"
#include "level/BreakableObject.hpp"
#include "level/DestroyableObject.hpp"
#include "level/PropBuilder.hpp"
#include "level/ShatteringProp.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "level/content/PropsLoader.hpp"
#include "platform/core/Core.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/ObjectPooler.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

constexpr float kHit = 20;  // what every caller does to a prop

// Loads the shipped definitions on the first call and hands out the same const object afterwards.
// A failed load is recorded only in the test that happens to call first; later tests get an empty
// PropsDef with no message of their own. Tests that need other values must change a copy.
const PropsDef& ShippedProps() {
  static const PropsDef props = [] {
    auto r = PropsLoader::Load(std::filesystem::path(GUNVALE_SOURCE_DIR) / "content" / PropsLoader::kRelativePath);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0].ToString());
    return r.ok() ? *r.value : PropsDef{};
  }();
  return props;
}

// A floor, the shipped props' effect pooler and whatever props a test places, all awake.
struct PropYard {
  // Declared before props and built before the constructor body runs, so the world exists when the
  // first GameObject is created.
  TestWorld tw;
  // In the order of the placements, so props[1] is the second one passed in. These are raw
  // pointers: a test that outlives a prop's removal has to hold a Handle instead.
  std::vector<GameObject*> props;

  explicit PropYard(const std::vector<PropPlacementDef>& placements, const PropsDef& def = ShippedProps()) {
    {
      // The inner block closes the batch before the step below, so the whole yard is in place when
      // time first advances.
      World::Batch batch(tw.world());
      GameObject* floor = GameObject::Create("Floor");
      // The box is 1 m high and centred at -0.5, so its top lies at y = 0, the height at which the
      // tests place a prop's foot.
      floor->transform()->SetPosition({0, -0.5f, 0});
      floor->AddComponent<BoxCollider>()->size = {80, 1, 80};
      PropBuilder::BuildPooler(def, nullptr);
      for (const PropPlacementDef& p : placements) props.push_back(PropBuilder::BuildProp(def, p, nullptr));
    }
    tw.Step();
  }
  // The shown objects of a pooled effect.
  static std::vector<GameObject*> Shown(const std::string& tag) {
    // Pooled objects exist whether or not they are in use, so being active is what counts as
    // shown. The pooler is reached through its global Instance with no null check; call this only
    // while a yard is alive.
    std::vector<GameObject*> shown;
    for (const Handle<GameObject>& o : ObjectPooler::Instance->poolDictionary[tag])
      if (o && o->activeSelf()) shown.push_back(o.get());
    return shown;
  }
};

// Sets kind, name and position only; the remaining fields keep their defaults, and a test that
// wants a debris push sets it on the result.
PropPlacementDef At(PropKind kind, Vector3 foot, std::string name = "Prop") {
  PropPlacementDef p;
  p.kind = kind;
  p.name = std::move(name);
  p.position = foot;
  return p;
}

// An enemy with a head and a body zone, its feet at `at`.
struct ZonedEnemy {
  EnemyHealth* health = nullptr;
  // Both zones report to the one EnemyHealth, so a blast that touches head and body costs this
  // enemy two lots of damage. The 0.4 m boxes span 1.5 to 1.9 m and 0.9 to 1.3 m, so they do not
  // overlap. With 1000 health the enemy survives the blasts used here and the loss can be read
  // exactly.
  explicit ZonedEnemy(Vector3 at) {
    GameObject* root = GameObject::Create("Enemy");
    root->transform()->SetPosition(at);
    health = root->AddComponent<EnemyHealth>();
    health->maxHealth = 1000;
    // Only the first element spells out std::pair; the list's type is deduced from it and the
    // second element converts to that type.
    for (auto [where, height] : {std::pair{HitLocation::Head, 1.7f}, {HitLocation::Body, 1.1f}}) {
      GameObject* part = GameObject::Create("Zone", root->transform());
      part->layer = 10;
      part->tag = "Enemy";
      part->transform()->SetLocalPosition(Vector3(0, height, 0));
      part->AddComponent<BoxCollider>()->size = Vector3(0.4f, 0.4f, 0.4f);
      auto* zone = part->AddComponent<EnemyHitDetection>();
      zone->hitLocation = where;
      zone->GrenadeDamage = 30;
      zone->enemyHealth = health;
    }
  }
  float lost() const { return health->maxHealth - health->health; }
};

// Rifle hits wear a prop down, five of 20 for 100 health; anything else breaks it at once. Then
// each kind breaks its own way.
TEST(BreakableProps, EachKindBreaksOnTheFifthRifleHitOrAtOnceAndShowsItsBreak) {
  struct Row {
    PropKind kind;
    const char* effectTag;  // the pool of its break; null: it shatters
  };
  // OilBarrel is absent because it breaks through DestroyableObject, not BreakableObject; it has
  // its own tests below.
  const Row rows[] = {{PropKind::Barrel, "PropExplosion"}, {PropKind::GasCan, "PropFire"},
                      {PropKind::Generator, "PropSparks"}, {PropKind::Vase, nullptr}, {PropKind::WoodenBox, nullptr}};
  for (const Row& row : rows) {
    for (const bool rifle : {true, false}) {
      SCOPED_TRACE(Cat(PropKindName(row.kind), rifle ? " by rifle" : " by another hit"));
      PropYard yard({At(row.kind, {3, 0, 5})});
      // A Handle, because a shattering prop is removed during this test and the last checks ask
      // whether the object still exists.
      Handle<GameObject> go = yard.props[0];
      auto* prop = go->GetComponent<BreakableObject>();
      ASSERT_NE(prop, nullptr);
      EXPECT_EQ(go->tag, "Breakable");
      const int hitsToBreak = rifle ? 5 : 1;
      // By rifle this runs four times and leaves 100 - 4 * 20 = 20 health, one hit short of
      // breaking. For another kind of hit it does not run at all, and the prop is still at its
      // full 100.
      for (int i = 1; i < hitsToBreak; ++i) prop->TakeDamage(kHit, Vector3(3, 0.4f, 5), true);
      EXPECT_FALSE(prop->isBroken);
      EXPECT_EQ(prop->currentHealth, 100 - 20 * (hitsToBreak - 1));
      prop->TakeDamage(kHit, Vector3(3, 0.4f, 5), rifle);
      EXPECT_TRUE(prop->isBroken);
      // The single non-rifle hit is worth only 20 of 100, so plain subtraction would leave 80;
      // this holds only if breaking at once also uses up the health.
      EXPECT_LE(prop->currentHealth, 0);
      prop->TakeDamage(kHit, Vector3(3, 0.4f, 5), false);  // a broken prop takes nothing more

      // Kinds with a pooled effect end here with the continue; the checks after this block are for
      // the kinds that shatter.
      if (row.effectTag) {
        EXPECT_FALSE(go->activeSelf()) << "hidden";
        const auto shown = PropYard::Shown(row.effectTag);
        ASSERT_EQ(shown.size(), 1u) << "one effect, once";
        EXPECT_LT(Vector3::Distance(shown[0]->transform()->position(), go->transform()->position()), 1e-4f);
        continue;
      }
      auto* shattering = go->GetComponent<ShatteringProp>();
      EXPECT_FALSE(shattering->mainCollider->enabled()) << "its own collider goes; the pieces fall";
      ASSERT_FALSE(shattering->shatteredParts.empty());
      // Taken before any time passes, so the distances measured later are the pieces' full travel
      // since the break.
      std::vector<Vector3> before;
      for (auto& part : shattering->shatteredParts) {
        EXPECT_FALSE(part->isKinematic);
        before.push_back(part->transform()->position());
      }
      // The three steps add up to 0.5, 2.9 and 3.1 s after the break, which brackets the removal
      // at 3 s. The pieces have to be measured at the first stop, while they still exist.
      yard.tw.StepSeconds(0.5);
      int moved = 0;
      for (size_t i = 0; i < before.size(); ++i)
        moved += Vector3::Distance(shattering->shatteredParts[i]->transform()->position(), before[i]) > 0.05f;
      EXPECT_EQ(moved, static_cast<int>(before.size())) << "every piece flies";
      yard.tw.StepSeconds(2.4);
      EXPECT_TRUE(go) << "still there at 2.9 s";
      yard.tw.StepSeconds(0.2);
      EXPECT_FALSE(go) << "removed 3 s after the break";
    }
  }
}

// The authoring helper finds every piece below the prop, hidden ones too.
TEST(BreakableProps, CollectingRigidbodiesFindsEveryPieceBelowTheProp) {
  PropYard yard({At(PropKind::Vase, {0, 0, 4})});
  auto* vase = yard.props[0]->GetComponent<ShatteringProp>();
  const size_t built = vase->shatteredParts.size();
  ASSERT_EQ(built, 12u) << "the shipped vase's 2 x 3 x 2 grid";
  // With one piece hidden and the list emptied, a search that skipped inactive objects would find
  // 11 pieces instead of 12.
  vase->shatteredParts[0]->gameObject()->SetActive(false);
  vase->shatteredParts.clear();
  vase->CollectRigidbodies();
  EXPECT_EQ(vase->shatteredParts.size(), built);
}

TEST(BreakableProps, AnEffectTagThatIsEmptyOrNamesNoPoolJustHidesTheProp) {
  for (const char* tag : {"", "NoSuchPool"}) {
    SCOPED_TRACE(tag);
    // A copy, since the shipped definitions are shared by the other tests. Only the templates'
    // tags change; the pools are still built under their shipped names, so the loop at the end can
    // look into each of them.
    PropsDef def = ShippedProps();
    for (PropTemplateDef& t : def.templates) t.effectTag = tag;
    PropYard yard({At(PropKind::Barrel, {0, 0, 4}), At(PropKind::Generator, {3, 0, 4})}, def);
    for (GameObject* go : yard.props) {
      go->GetComponent<BreakableObject>()->TakeDamage(kHit, Vector3::zero, false);
      EXPECT_FALSE(go->activeSelf());
    }
    // Looks through every pool, not just those of the two kinds placed, so an effect shown from a
    // wrong pool would also be caught.
    for (const PropPoolDef& pool : def.pools) EXPECT_TRUE(PropYard::Shown(pool.tag).empty()) << pool.tag;
  }
}

// The can is gone at once; its fire burns on for fireDuration and is then put out, even when the
// can has been destroyed meanwhile.
TEST(GasCan, ItsFireIsHiddenAfterItsDurationAfterTheCanIsGone) {
  // In both runs the can is inactive or gone while the fire burns, so the timer that puts the fire
  // out cannot depend on the can staying active.
  for (const bool destroyCan : {false, true}) {
    SCOPED_TRACE(destroyCan ? "can destroyed" : "can hidden");
    PropYard yard({At(PropKind::GasCan, {0, 0, 4})});
    GameObject* can = yard.props[0];
    can->GetComponent<BreakableObject>()->TakeDamage(kHit, Vector3::zero, false);
    if (destroyCan) GameObject::Destroy(can);
    ASSERT_EQ(PropYard::Shown("PropFire").size(), 1u);
    Handle<GameObject> fire = PropYard::Shown("PropFire")[0];
    // Stops at 4.9 s and then 5.1 s, either side of the 5 s duration.
    yard.tw.StepSeconds(4.9);
    EXPECT_TRUE(fire->activeSelf()) << "burning for 5 s";
    yard.tw.StepSeconds(0.2);
    EXPECT_FALSE(fire->activeSelf()) << "put out";
  }
}

// One barrel 6 m from the soldier's side: two enemies within its 5 m, one beyond, and a breakable
// prop 2 m away that its blast must leave whole.
struct BarrelRange : PropYard {
  DestroyableObject* barrel = nullptr;
  // Turns false once the barrel is removed. The raw barrel pointer above gives no such sign and
  // must not be used after that.
  Handle<GameObject> object;
  ZonedEnemy* near = nullptr;
  ZonedEnemy* beside = nullptr;
  ZonedEnemy* far = nullptr;

  BarrelRange()
      : PropYard({At(PropKind::OilBarrel, {0, 0, 10}, "Oil barrel"), At(PropKind::WoodenBox, {2, 0, 10}, "Box")}) {
    object = props[0];
    barrel = object->GetComponent<DestroyableObject>();
    // Measured along the ground from the barrel at z = 10, the enemies stand 2 m, about 3.6 m (3
    // across, 2 back) and 8 m away, so the 5 m radius takes in the first two only.
    near = new ZonedEnemy({0, 0, 12});
    beside = new ZonedEnemy({3, 0, 8});
    far = new ZonedEnemy({0, 0, 18});
    // The base constructor has already stepped once, before these enemies existed; this step lets
    // them enter the world before a test starts.
    tw.Step();
  }
  // Frees only the small wrappers; ZonedEnemy does not destroy its GameObject. This body runs
  // before the PropYard base, and so before the world goes.
  ~BarrelRange() {
    delete near;
    delete beside;
    delete far;
  }
  // A hit filled in by hand on the side facing the origin, 0.3 m in front of the barrel's axis.
  // The normal points back along -z, which is why flames set 0.1 m off the surface are expected at
  // z = 9.6.
  RaycastHit HitOnFront() const {
    RaycastHit hit;
    hit.point = Vector3(0, 0.5f, 9.7f);
    hit.normal = Vector3(0, 0, -1);
    hit.tag = "OilBarrel";
    return hit;
  }
  // Counts the trace entries of kind "barrel", one per blast. Entries stay in the trace, so a
  // later count also shows whether a second blast took place.
  int Explosions() const { return static_cast<int>(tw.TraceOfKind("barrel").size()); }
};

TEST(OilBarrel, AHitStartsOneSequenceThatBurnsTwoSecondsThenBlastsEnemiesInRangeOnly) {
  BarrelRange r;
  ASSERT_NE(r.barrel, nullptr);
  EXPECT_EQ(r.object->tag, "OilBarrel");
  r.barrel->PlayBarrelDamage(r.HitOnFront());
  r.tw.StepSeconds(0.5);
  // Had this hit restarted the sequence, the blast would come at 2.5 s and the check at 2.1 s
  // would find none.
  r.barrel->PlayBarrelDamage(r.HitOnFront());  // ignored: the sequence runs once
  GameObject* flames = r.barrel->FlamesEffect;
  EXPECT_TRUE(flames->activeSelf());
  EXPECT_LT(Vector3::Distance(flames->transform()->position(), Vector3(0, 0.5f, 9.6f)), 1e-4f)
      << "0.1 m off the struck surface";
  EXPECT_LT(Vector3::Distance(flames->transform()->up(), Vector3(0, 0, -1)), 1e-4f) << "rising along the normal";

  // Time since the first hit is now 1.9 s, and 2.1 s after the next step, either side of the 2 s
  // burn.
  r.tw.StepSeconds(1.4);
  EXPECT_EQ(r.Explosions(), 0) << "burning";
  r.tw.StepSeconds(0.2);
  ASSERT_EQ(r.Explosions(), 1);
  EXPECT_EQ(r.barrel->lastHits(), 4) << "head and body of the two enemies within 5 m";
  // Two zones at a GrenadeDamage of 30 each make 60. The enemy at 8 m must lose nothing.
  EXPECT_FLOAT_EQ(r.near->lost(), 60);
  EXPECT_FLOAT_EQ(r.beside->lost(), 60);
  EXPECT_FLOAT_EQ(r.far->lost(), 0);
  EXPECT_FALSE(r.props[1]->GetComponent<BreakableObject>()->isBroken) << "other props are left alone";
  EXPECT_FALSE(flames->activeSelf());
  EXPECT_TRUE(r.barrel->explosionEffect->activeSelf());
  EXPECT_FALSE(r.barrel->meshRenderer->activeSelf());
  for (auto& part : r.barrel->destroyedParts) {
    EXPECT_TRUE(part->gameObject()->activeInHierarchy());
    EXPECT_FALSE(part->isKinematic);
  }

  // Long enough to cover both a possible second blast and the barrel's removal. From here on only
  // the Handle and the trace are read, not the barrel pointer.
  r.tw.StepSeconds(10);
  EXPECT_EQ(r.Explosions(), 1) << "once per barrel";
  EXPECT_FALSE(r.object) << "removed";
}

// A barrel placed with a debris push throws its pieces up as they appear: each leaves the blast
// rising. Without the push (or with the pieces still kinematic when shown, as they once were)
// they only fall. The blast's own force is off here: it throws the upper pieces up and drives
// the lower ones into the ground.
TEST(OilBarrel, ItsPlacedDebrisPushThrowsThePiecesAsTheyAppear) {
  PropsDef noBlastForce = ShippedProps();
  for (PropTemplateDef& t : noBlastForce.templates)
    if (t.kind == PropKind::OilBarrel) t.explosionForce = 0;
  for (const bool pushed : {false, true}) {
    SCOPED_TRACE(pushed ? "pushed" : "blast only");
    PropPlacementDef barrel = At(PropKind::OilBarrel, {0, 0, 10}, "Oil barrel");
    barrel.hasDebrisForce = pushed;
    barrel.debrisForce = {AddDestructionForce::Direction::Up, 0, 2};
    PropYard yard({barrel}, noBlastForce);
    auto* exploding = yard.props[0]->GetComponent<DestroyableObject>();
    ASSERT_NE(exploding, nullptr);
    // Passing true includes inactive children, which matters because the pieces do not appear
    // until the blast. A pushed barrel carries one push component per piece, an unpushed one none.
    EXPECT_EQ(yard.props[0]->GetComponentsInChildren<AddDestructionForce>(true).size(),
              pushed ? exploding->destroyedParts.size() : 0u);
    RaycastHit hit;
    hit.point = Vector3(0, 0.5f, 9.7f);
    hit.tag = "OilBarrel";
    exploding->PlayBarrelDamage(hit);
    // Read 0.05 s after the 2 s burn, while the pieces still have nearly the speed they started
    // with; later, gravity and the floor would blur the difference between the two runs.
    yard.tw.StepSeconds(2.05);
    ASSERT_EQ(yard.tw.TraceOfKind("barrel").size(), 1u);
    // The comparison works both ways: with the push every piece must rise faster than 2, and
    // without it no piece may.
    for (const Handle<Rigidbody>& part : exploding->destroyedParts)
      EXPECT_EQ(part->velocity().y > 2, pushed) << part->gameObject()->name << " " << part->velocity().y;
  }
}

// 0.3 for 1.5 real seconds after the blast, then 1 whatever happened to the barrel meanwhile or
// who set the scale; a pause taken during it keeps the game at 0 until the resume.
TEST(OilBarrel, ItsSlowMotionReturnsToOneAndAPauseKeepsTheScaleAtZero) {
  // What happens between the blast and the end of the slow motion. SCOPED_TRACE prints the value
  // as a number, so a failure marked 1 is BarrelDestroyed.
  enum class Meanwhile { Nothing, BarrelDestroyed, OtherScale, Pause };
  for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::BarrelDestroyed, Meanwhile::OtherScale,
                                    Meanwhile::Pause}) {
    SCOPED_TRACE(static_cast<int>(meanwhile));
    BarrelRange r;
    r.barrel->PlayBarrelDamage(r.HitOnFront());
    r.tw.StepSeconds(2.05);
    ASSERT_EQ(r.Explosions(), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    if (meanwhile == Meanwhile::BarrelDestroyed) GameObject::Destroy(r.object.get());
    // This other scale is left alone while the slow motion lasts, but the end of the slow motion
    // still sets 1, not 0.05.
    if (meanwhile == Meanwhile::OtherScale) Time::SetSlowMotion(0.05f);
    if (meanwhile == Meanwhile::Pause) Time::Pause();
    // With the blast at about 2 s, this stops some 1.35 s after it and the next step some 1.65 s
    // after it, either side of 1.5 s. The steps count real time, so the wait runs out even at a
    // scale of 0.3 or 0.
    r.tw.StepSeconds(1.3);
    EXPECT_FLOAT_EQ(Time::timeScale(), meanwhile == Meanwhile::Pause        ? 0.0f
                                       : meanwhile == Meanwhile::OtherScale ? 0.05f
                                                                            : 0.3f);
    r.tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Time::timeScale(), meanwhile == Meanwhile::Pause ? 0.0f : 1.0f);
    if (meanwhile == Meanwhile::Pause) {
      Time::SetTimeScale(1);  // the resume button
      // Three more seconds show that nothing left over from the slow motion changes the scale
      // after the resume.
      r.tw.StepSeconds(3);
      EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
  }
}

TEST(AddDestructionForce, EachDirectionPushesAlongItsWorldAxisAndUpWhenShown) {
  using D = AddDestructionForce::Direction;
  struct Row {
    D direction;
    Vector3 axis;
  };
  const Row rows[] = {{D::Forward, {0, 0, 1}}, {D::Backward, {0, 0, -1}}, {D::Left, {-1, 0, 0}},
                      {D::Right, {1, 0, 0}},   {D::Up, {0, 1, 0}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.direction));
    EXPECT_EQ(AddDestructionForce::DirectionOf(row.direction), row.axis);
  }
  // The generator is global, so its state is put back after the seeded draws and other users of it
  // see no change. The fixed seed makes the 20 draws the same on every run.
  const auto saved = Random::state();
  Random::InitState(5);
  for (int i = 0; i < 20; ++i) {
    // A random direction has to be level and of unit length; the upward part of the push is
    // separate, as the velocities at the end of this test show.
    const Vector3 d = AddDestructionForce::DirectionOf(D::Random);
    EXPECT_FLOAT_EQ(d.y, 0);
    EXPECT_NEAR(d.magnitude(), 1, 1e-5f);
  }
  Random::SetState(saved);

  TestWorld tw;
  // Created inactive so that the body and direction are set before the push acts; SetActive(true)
  // below is the moment of showing that sets it off.
  GameObject* piece = GameObject::Create("Piece", nullptr, false);
  piece->AddComponent<BoxCollider>()->size = Vector3(0.2f, 0.2f, 0.2f);
  auto* rb = piece->AddComponent<Rigidbody>();
  // Without gravity the vertical speed read after the step comes from the push alone.
  rb->useGravity = false;
  auto* push = piece->AddComponent<AddDestructionForce>();
  push->rb = rb;
  push->forceDirection = D::Right;
  piece->SetActive(true);
  tw.Step();
  // Right is +x, so the 500 appears there, the separate upward 200 on y, and nothing on z.
  EXPECT_NEAR(rb->velocity().x, 500, 1);
  EXPECT_NEAR(rb->velocity().y, 200, 1);
  EXPECT_NEAR(rb->velocity().z, 0, 1e-3f);
}

TEST(PropsContent, ABadTemplateFileIsRefusedWithItsPlace) {
  struct Case {
    const char* what;
    // The entries that go between the brackets of each JSON array, already joined by commas where
    // there are several.
    std::string pools, templates;
    const char* pointer;
  };
  const std::string pool = R"({"tag": "Fire", "effect": "Fire"})";
  const std::string vase = R"({"kind": "Vase", "size": [0.5, 0.8, 0.5], "pieces": [2, 2, 2]})";
  // Each case spoils one thing and keeps the rest valid, so the first error must be the intended
  // one. Indexes count from zero: for a pool named twice the error points at the repeat,
  // /pools/1/tag, not at the first use.
  const Case cases[] = {
      {"a pool named twice", pool + ", " + pool, vase, "/pools/1/tag"},
      {"a kind twice", pool, vase + ", " + vase, "/templates/1/kind"},
      {"an effect tag of no pool", pool, R"({"kind": "GasCan", "size": [0.3, 0.4, 0.2], "effectTag": "Smoke"})",
       "/templates/0/effectTag"},
      {"pieces not whole", pool, R"({"kind": "WoodenBox", "size": [1, 1, 1], "pieces": [2, 1.5, 2]})",
       "/templates/0/pieces"},
      {"an unknown kind", pool, R"({"kind": "Crate", "size": [1, 1, 1]})", "/templates/0/kind"},
      {"a prop as big as a house", pool, R"({"kind": "Vase", "size": [9, 1, 1]})", "/templates/0/size/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = R"({"version": 1, "pools": [)" + c.pools + R"(], "templates": [)" + c.templates + "]}";
    auto r = PropsLoader::Parse(text, "props/props.json");
    // Ends the test if the text is accepted, so errors[0] is not read from a successful parse.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.errors[0].file, "props/props.json");
    EXPECT_EQ(r.errors[0].pointer, c.pointer) << r.errors[0].ToString();
  }
  PropsDef onlyVases;
  onlyVases.templates.push_back({});
  onlyVases.templates[0].kind = PropKind::Vase;
  // The vase at index 0 has a template and passes; the oil barrel at index 1 has none, so the
  // single error names /breakables/1/kind.
  const auto errors = PropsLoader::CheckPlacements(onlyVases, {At(PropKind::Vase, {}), At(PropKind::OilBarrel, {})},
                                                   "environments/X.json");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "environments/X.json");
  EXPECT_EQ(errors[0].pointer, "/breakables/1/kind");
  // The kind has a template this time, so the only thing left to refuse is a debris push on a
  // vase.
  PropPlacementDef pushedVase = At(PropKind::Vase, {});
  pushedVase.hasDebrisForce = true;
  const auto pushErrors = PropsLoader::CheckPlacements(onlyVases, {pushedVase}, "environments/X.json");
  ASSERT_EQ(pushErrors.size(), 1u);
  EXPECT_EQ(pushErrors[0].pointer, "/breakables/0/debrisForce");
}

// The props stand beside the play space, never on a level's route, at its covers or between a
// stop and its enemies: every point and box a level authors lies nearer the middle than any
// prop's edge.
TEST(PropsContent, TheShippedPropsStayClearOfEveryLevelsPlaySpace) {
  auto loaded = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(loaded.ok());
  const ContentCatalogue& c = *loaded.value;
  // One reach is taken over all levels and held against every environment, so the check does not
  // depend on which level is played in which environment.
  float reach = 0;  // |x| of the widest authored point of any level
  for (const LevelDef& level : c.levels) {
    for (const WaypointDef& w : level.waypoints) reach = std::max(reach, std::abs(w.position.x));
    // Half the diagonal of the footprint is the farthest a corner can reach at any turn about the
    // vertical, so rotation need not be read. A box of 3 by 4 m adds 2.5 m to its centre's |x|.
    for (const auto* boxes : {&level.coverWalls, &level.crates})
      for (const BoxDef& b : *boxes)
        reach = std::max(reach, std::abs(b.position.x) + 0.5f * std::sqrt(b.size.x * b.size.x + b.size.z * b.size.z));
    for (const CoverPointDef& cp : level.coverPoints) {
      reach = std::max(reach, std::abs(cp.position.x));
      for (const EnemyDetailsToBeAdded& e : cp.enemyDetailsToBeAdded) {
        reach = std::max(reach, std::abs(e.EnemyPositionMain.position.x));
        for (const Vector3& v : e.coverPoints) reach = std::max(reach, std::abs(v.x));
        for (const Vector3& v : e.patrolPoints) reach = std::max(reach, std::abs(v.x));
      }
    }
  }
  int props = 0;
  for (const EnvironmentDef& env : c.environments) {
    EXPECT_FALSE(env.breakables.empty()) << env.name;
    for (const PropPlacementDef& p : env.breakables) {
      const PropTemplateDef* t = c.props.Find(p.kind);
      ASSERT_NE(t, nullptr) << p.name;
      const float halfDiagonal = 0.5f * std::sqrt(t->size.x * t->size.x + t->size.z * t->size.z);
      // The prop's nearest possible edge must clear the reach by more than 0.25 m. A footprint of
      // 0.6 by 0.8 m at x = -8 has its edge at 7.5, so the reach would have to be below 7.25.
      EXPECT_GT(std::abs(p.position.x) - halfDiagonal, reach + 0.25f) << env.name << ": " << p.name;
      ++props;
    }
  }
  // Without this, a catalogue with no environments would skip the loops above and pass with
  // nothing compared.
  EXPECT_GT(props, 0);
}

}  // namespace
}  // namespace gv::test
