/*
 * Steps a Spawner through simulated time to pin down its burst limit, its cooldown and the flight
 * of a single text. Each test builds its own TextScene, whose TextFloat callback records the
 * labels in made, and the checks then read that list. Time advances through tw, so the steps taken
 * before an assertion decide which phase it sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/FloatingText.hpp"
#include "enemies/Spawner.hpp"
#include "platform/core/Core.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// A spawner whose template keeps a handle to every label it makes.
struct TextScene {
  // Declared first, so it is destroyed last, after the handles in made.
  TestWorld tw;
  Spawner* spawner = nullptr;
  Transform* head = nullptr;
  std::vector<Handle<FloatingText>> made;

  TextScene() {
    spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    // Captures this, so the scene must stay at its address while the spawner can call back.
    spawner->TextFloat = [this] {
      GameObject* label = GameObject::Create("FloatingText", nullptr, false);
      auto* text = label->AddComponent<FloatingText>();
      text->textMeshPro = label->AddComponent<Text>();
      made.push_back(text);
      return text;
    };
    head = GameObject::Create("Head")->transform();
    head->SetPosition(Vector3(1, 2, 3));
    tw.Step();
  }
};

TEST(Spawner, ABurstOfThreeTextsThenNoneUntilTheCooldownEnds) {
  TextScene s;
  for (int i = 0; i < 5; ++i) s.spawner->SpawnText(s.head);
  EXPECT_EQ(s.made.size(), 3u);
  EXPECT_TRUE(s.spawner->isCooldown);
  s.tw.StepSeconds(0.6);
  s.spawner->SpawnText(s.head);
  EXPECT_EQ(s.made.size(), 3u) << "still cooling down";
  // 0.6 + 0.15 = 0.75 s in total, which brackets the cooldown's end between those two times.
  s.tw.StepSeconds(0.15);
  EXPECT_FALSE(s.spawner->isCooldown);
  EXPECT_EQ(s.spawner->hitCount, 0);
  s.spawner->SpawnText(s.head);
  EXPECT_EQ(s.made.size(), 4u);
}

TEST(Spawner, WithoutATemplateTheBurstIsStillCounted) {
  TextScene s;
  s.spawner->TextFloat = nullptr;
  for (int i = 0; i < 3; ++i) s.spawner->SpawnText(s.head);
  EXPECT_TRUE(s.spawner->isCooldown);
}

TEST(Spawner, ATextRisesTwoMetresFromAboveTheHeadAndGoes) {
  TextScene s;
  s.spawner->SpawnText(s.head);
  ASSERT_EQ(s.made.size(), 1u);
  FloatingText* text = s.made[0];
  // The head's y of 2 plus an offset of 0.2.
  const Vector3 start(1, 2.2f, 3);
  EXPECT_NEAR((text->transform()->position() - start).magnitude(), 0, 1e-5f);
  EXPECT_TRUE(text->gameObject()->activeSelf());
  const std::string label = text->textMeshPro->text;
  // A sign and at least one character after it, since std::stoi throws on an empty string.
  ASSERT_GE(label.size(), 2u);
  EXPECT_EQ(label[0], '+');
  const int value = std::stoi(label.substr(1));
  EXPECT_GE(value, 5);
  EXPECT_LE(value, 19);

  s.tw.StepSeconds(0.5);
  const Vector3 halfway = text->transform()->position() - start;
  // Out-quad: three quarters of the way at half the time.
  EXPECT_NEAR(halfway.magnitude(), 1.5f, 0.1f);
  // A magnitude has no direction, so a fall of 1.5 would pass the check above.
  EXPECT_GT(halfway.y, 0);
  // The tween's end and the label's own lifetime both destroy it: twice must be harmless.
  s.tw.StepSeconds(0.6);
  // Asks the handle rather than the raw pointer text, which must not be followed once the label is
  // gone.
  EXPECT_TRUE(s.made[0].destroyed());
  s.tw.Step(5);
}

}  // namespace
}  // namespace gv::test
