/*
 * Checks how an enemy's recorded flags turn into its visible look, and how its helmet comes off. A
 * helper builds an inactive enemy with renderers and gear, the test fills in the flags, and the
 * look is then applied either by activating the root and stepping the world or by a direct call.
 * The later tests attach a physics body to the helmet, detach it, and look at its speed and
 * resting place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyRandomizer.hpp"
#include "platform/core/Core.hpp"
#include "platform/graphics/Renderer.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The number at the end of each name is the variant's index, so a renderer's material name tells
// which variant was picked: "body1" is index 1.
std::vector<std::shared_ptr<const Material>> Variants(const std::string& what, int count) {
  std::vector<std::shared_ptr<const Material>> list;
  for (int i = 0; i < count; ++i)
    list.push_back(std::make_shared<Material>(Material{what + std::to_string(i)}));
  return list;
}

// An enemy root with a body, a vest and the three pieces of gear.
struct Looks {
  EnemyRandomizer* r = nullptr;
  Looks(int bodyVariants, int vestVariants) {
    // The root starts inactive so that a test can set the flags before the component wakes and
    // reads them.
    GameObject* root = GameObject::Create("Enemy", nullptr, false);
    r = root->AddComponent<EnemyRandomizer>();
    r->bodyRenderer = GameObject::Create("Body", root->transform())->AddComponent<Renderer>();
    r->bodyMaterials = Variants("body", bodyVariants);
    r->vest = GameObject::Create("Vest", root->transform());
    r->VestRenderer = r->vest->AddComponent<Renderer>();
    r->VestMaterial = Variants("vest", vestVariants);
    r->helmet = GameObject::Create("Helmet", root->transform());
    // The mask starts switched off, unlike the vest and helmet, so the rows cover gear being
    // turned on as well as off.
    r->mask = GameObject::Create("Mask", root->transform(), false);
  }
  std::string body() const { return r->bodyRenderer->materials.at(0)->name; }
  std::string vest() const { return r->VestRenderer->materials.at(0)->name; }
};

TEST(EnemyRandomizer, TheRecordPicksTheVariantAndTheGear) {
  struct Case {
    bool v1, v2, v3;
    bool vest, mask, helmet;
    int index;
  };
  const Case cases[] = {
      {false, false, false, true, false, false, 0},
      {true, true, true, false, true, true, 0},
      {false, true, true, true, true, false, 1},  // the first flag set wins
      {false, false, true, true, false, true, 2},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps one enemy's objects out of the next row.
    TestWorld tw;
    Looks looks(3, 3);
    EnemyRandomizer* r = looks.r;
    r->TextureVariation1 = c.v1;
    r->TextureVariation2 = c.v2;
    r->TextureVariation3 = c.v3;
    r->hasVest = c.vest;
    r->hasMask = c.mask;
    r->hasHelmet = c.helmet;
    r->gameObject()->SetActive(true);
    tw.Step();
    const std::string index = std::to_string(c.index);
    EXPECT_EQ(r->bodyPartTextureIndex, c.index);
    EXPECT_EQ(looks.body(), "body" + index);
    EXPECT_EQ(r->vest->activeSelf(), c.vest);
    // The vest's material is compared only when the vest is worn; a hidden vest makes no promise
    // about its material.
    if (c.vest) {
      EXPECT_EQ(looks.vest(), "vest" + index);
    }
    EXPECT_EQ(r->mask->activeSelf(), c.mask);
    EXPECT_EQ(r->helmet->activeSelf(), c.helmet);
  }
}

TEST(EnemyRandomizer, AVariantPastTheMaterialsFallsBackToTheFirstWithALogLine) {
  TestWorld tw;
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  // Flag 3 asks for index 2, which is past both the two body materials and the single vest
  // material. Each list falls back to its first entry and logs once, hence two lines.
  Looks looks(2, 1);
  looks.r->TextureVariation3 = true;
  looks.r->hasVest = true;
  looks.r->ApplyRandomAppearance();
  // The sink holds a reference to the local list, so it has to be removed before the test returns.
  Log::SetSink(nullptr);
  EXPECT_EQ(looks.body(), "body0");
  EXPECT_EQ(looks.vest(), "vest0");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("variant 2"), std::string::npos) << lines[0];
}

TEST(EnemyRandomizer, KnockedOffGearFliesLooseUpward) {
  TestWorld tw;
  Looks looks(1, 1);
  EnemyRandomizer* r = looks.r;
  GameObject* helmet = r->helmet;
  helmet->AddComponent<SphereCollider>()->radius = 0.15f;
  auto* body = helmet->AddComponent<Rigidbody>();
  body->isKinematic = true;
  r->detachableHelmet = body;
  r->hasHelmet = false;  // hidden gear is detached all the same
  r->gameObject()->SetActive(true);
  tw.Step();

  r->DetachHelmet();
  EXPECT_EQ(helmet->transform()->parent(), nullptr);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_FALSE(helmet->activeSelf()) << "an inactive body takes no push";
  EXPECT_EQ(body->velocity(), Vector3::zero);

  helmet->SetActive(true);
  // The helmet is already loose here; the second call is made only because an active body does
  // take the push.
  r->DetachHelmet();
  const Vector3 v = body->velocity();
  // An impulse of 3..6 on 1 kg along up + a point on the unit sphere: never downward.
  EXPECT_GE(v.magnitude(), 3 - 1e-3f);
  // The push direction has to be normalized for these bounds to hold, since up plus a unit vector
  // can have any length from 0 to 2.
  EXPECT_LE(v.magnitude(), 6 + 1e-3f);
  EXPECT_GE(v.y, -1e-4f);
}

// Worn, the helmet's collider is a trigger (shots pass it); knocked off, it lands on the ground.
TEST(EnemyRandomizer, KnockedOffGearLandsOnTheGround) {
  TestWorld tw;
  GameObject* ground = GameObject::Create("Ground");
  // The box is 1 high and centred at -0.5, which puts its top at height 0. A sphere of radius 0.15
  // therefore comes to rest with its centre at 0.15.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
  Looks looks(1, 1);
  EnemyRandomizer* r = looks.r;
  r->gameObject()->transform()->SetPosition({0, 1.7f, 0});
  auto* collider = r->helmet->AddComponent<SphereCollider>();
  collider->radius = 0.15f;
  collider->isTrigger = true;
  auto* body = r->helmet->AddComponent<Rigidbody>();
  body->isKinematic = true;
  r->detachableHelmet = body;
  r->gameObject()->SetActive(true);
  tw.Step();
  r->helmet->SetActive(true);  // whatever the record picked

  r->DetachHelmet();
  EXPECT_FALSE(collider->isTrigger);
  tw.StepSeconds(4.0);
  EXPECT_NEAR(r->helmet->transform()->position().y, 0.15f, 0.05f);
}

}  // namespace
}  // namespace gv::test
