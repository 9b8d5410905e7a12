/*
 * Loads the shipped effects file, builds both pools from it and flies two bullets into a wall, so
 * the content is tested by use and not only by parsing. A second test feeds the parser small
 * texts, each with a fault, and expects the first error to name the file and the place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/BulletPool.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/content/EffectsLoader.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {


// Builds a document that is valid apart from what the caller changes. The extra text is pasted in
// front of the effects key, so it has to end with a comma. An empty list argument selects the four
// valid effects.
std::string File(const std::string& extra, const std::string& effects = "") {
  const std::string list = effects.empty()
      ? R"([{"effectName": "Blood", "size": 3}, {"effectName": "Concrete", "size": 3},
           {"effectName": "Metal", "size": 3}, {"effectName": "Explosion", "size": 2}])"
      : effects;
  return R"({"version": 1, "poolSize": 20, "bulletSpeed": 20, "rocketSpeed": 30, )" + extra +
         R"("effects": )" + list + "}";
}

TEST(EffectsLoader, TheShippedFileBuildsWorkingPools) {
  const auto loaded = EffectsLoader::Load(std::string(GUNVALE_SOURCE_DIR) + "/content/effects/effects.json");
  ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors[0].ToString());
  const EffectsDef& def = *loaded.value;

  TestWorld tw;
  EffectPool* effects = nullptr;
  BulletPool* bullets = nullptr;
  {
    // The inner scope closes the batch before the pools are used.
    World::Batch batch(tw.world());
    effects = EffectsBuilder::BuildEffectPool(def);
    bullets = EffectsBuilder::BuildBulletPool(def, nullptr, effects);
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 4});
    // Centred at z = 4 and 1 deep, the wall has its near face at z = 3.5, straight ahead of
    // bullets leaving the origin unrotated.
    wall->AddComponent<BoxCollider>()->size = {10, 10, 1};
  }
  for (const char* name : {"Blood", "Concrete", "Metal", "Explosion"})
    EXPECT_NE(effects->GetEffect(name, Vector3::zero, Quaternion::identity), nullptr) << name;
  EXPECT_EQ(bullets->bulletPool.size(), size_t(def.poolSize));

  // Two bullets side by side reach the wall: they fly through each other, not into each other.
  GameObject* first = bullets->GetBullet();
  GameObject* second = bullets->GetBullet();
  for (GameObject* bullet : {first, second}) {
    // Both start from the same point, so a collision between them would already show within the
    // two steps below.
    bullet->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    bullet->SetActive(true);
  }
  tw.Step(2);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  tw.StepSeconds(0.5);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  // The count is back to the full pool size, so each bullet was returned exactly once.
  EXPECT_EQ(bullets->bulletPool.size(), size_t(def.poolSize));
}

TEST(EffectsLoader, ABadFileIsRefusedWithItsPlace) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The duplicate case still lists all four required names, so the repetition is its only fault,
  // and the error points at the second entry, index 1. In the last case the negative size is
  // reported ahead of the absent names.
  const Case cases[] = {
      {File(R"("scatterRange": 2, )"), "effects.json: /scatterRange: "},
      {File(R"("Effectduration": "long", )"), "effects.json: /Effectduration: "},
      {File(R"("colour": 1, )"), "effects.json: /colour: "},
      {File("", R"([{"effectName": "Blood", "size": 3}, {"effectName": "Blood", "size": 2},
                   {"effectName": "Metal", "size": 3}, {"effectName": "Explosion", "size": 2},
                   {"effectName": "Concrete", "size": 2}])"),
       "effects.json: /effects/1/effectName: the effect \"Blood\" is listed twice"},
      {File("", R"([{"effectName": "Blood", "size": 3}, {"effectName": "Metal", "size": 3},
                   {"effectName": "Explosion", "size": 2}])"),
       "effects.json: /effects: expected an effect named \"Concrete\""},
      {File("", R"([{"effectName": "Blood", "size": -1}])"), "effects.json: /effects/0/size: "},
  };
  for (const Case& c : cases) {
    const auto r = EffectsLoader::Parse(c.text, "effects.json");
    ASSERT_FALSE(r.ok()) << c.text;
    // The next line reads the first error, so an empty list has to stop the test here.
    ASSERT_FALSE(r.errors.empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The wording after the expected part is left free.
    EXPECT_EQ(r.errors[0].ToString().rfind(c.error, 0), 0u) << r.errors[0].ToString();
  }
}

}  // namespace
}  // namespace gv::test
