/*
 * Drives practice targets through their life in a tutorial scene: lying flat, popping up, swinging
 * when hit, folding on the last hit and being removed. Damage arrives by bullet contact, by a
 * direct DealDamage call or from a grenade's blast, and the tests follow it on to the stop's
 * target list and the level's defeat counts. Reactions run on game time, so the scene has to be
 * stepped before a pose or a removal can be checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "level/DummyTargetBuilder.hpp"
#include "level/TutorialScene.hpp"
#include "platform/math/Random.hpp"
#include "player/GrenadeCollisionHandler.hpp"

namespace gv::test {
namespace {

// How far (degrees) the target's local rotation is from upright plus `tiltX` about its x axis.
float OffUpright(const DummyTarget* dummy, float tiltX) {
  return Quaternion::Angle(dummy->transform()->localRotation(), Quaternion::Euler(Vector3(tiltX, 0, 0)));
}

TEST(DummyTarget, ItPopsUpWhenItsStopLetsItInAndLiesFlatUntilThen) {
  TutorialScene at(TutorialRange({2, 2}));
  DummyTarget* first = at.target(0, 0);
  DummyTarget* later = at.target(1, 0);
  ASSERT_TRUE(first && later);
  EXPECT_FALSE(later->gameObject()->activeSelf());
  EXPECT_LT(OffUpright(later, DummyTargetBuilder::kLyingAngle), 0.5f);
  // The first stop lets its targets in at the start, so 0.6 s is enough for the pop-up to finish;
  // the second stop's target stays inactive.
  at.scene.tw.StepSeconds(0.6);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_LT(OffUpright(first, 0), 0.5f) << "upright after its pop-up";
  EXPECT_EQ(first->gameObject()->tag, "Enemy") << "what a shot's ray hits";
}

// Three rounds of 10 on a target of 30, 2 s apart: a swing and a damage number each, the fold on
// the third, the stop's count up by one, the target gone 1.5 s later.
TEST(DummyTarget, ThreeRoundsSwingItShowDamageNumbersAndTheThirdFoldsItAwayAndCountsOnce) {
  TutorialScene at(TutorialRange({2, 2}));
  at.scene.tw.StepSeconds(0.6);
  DummyTarget* dummy = at.target(0, 0);
  // The handle turns false once the object is destroyed, so the removal can be tested at the end
  // without touching the dummy pointer, which is no longer valid by then.
  Handle<GameObject> object = dummy->gameObject();
  dummy->Health = 30;
  dummy->DamageToGetFromBullet = 10;
  // Taken before the hits, because the fold must remove exactly one entry from the stop's list.
  const size_t listed = at.scene.stop(0)->Enemies.size();

  for (int hit = 1; hit <= 2; ++hit) {
    SCOPED_TRACE(hit);
    at.BulletContact(dummy);
    EXPECT_FLOAT_EQ(dummy->Health, 30.0f - 10.0f * static_cast<float>(hit));
    EXPECT_TRUE(dummy->IsAnimPlaying);
    EXPECT_EQ(at.damageNumbers, hit);
    at.scene.tw.StepSeconds(0.05);
    // 0.05 s into the reaction: t = 0.05 of 1 s.
    EXPECT_LT(OffUpright(dummy, dummy->SwingAngle(0.05f)), 1.0f);
    // Without this lower bound, a target that never moved could pass the angle check above if the
    // expected swing were near 0.
    EXPECT_GT(dummy->SwingAngle(0.05f), 10.0f);
    at.scene.tw.StepSeconds(1.0);
    EXPECT_FALSE(dummy->IsAnimPlaying);
    EXPECT_LT(OffUpright(dummy, 0), 0.5f) << "the swing dies out at rest";
    // Completes the 2 s between rounds: 0.05 + 1.0 + 0.95. The swing has ended by then, so the
    // next round starts a fresh one.
    at.scene.tw.StepSeconds(0.95);
  }
  EXPECT_EQ(at.scene.level()->currentDefeatedEnemies, 0);

  at.BulletContact(dummy);
  EXPECT_TRUE(dummy->isDead);
  EXPECT_FLOAT_EQ(dummy->Health, 0.0f);
  EXPECT_EQ(at.damageNumbers, 3);
  EXPECT_EQ(at.scene.level()->currentDefeatedEnemies, 1);
  EXPECT_EQ(at.scene.level()->TotalDefeatedEnemies, 1);
  EXPECT_EQ(at.scene.stop(0)->Enemies.size(), listed - 1);
  EXPECT_EQ(at.scene.tw.TraceOfKind("targetDown").size(), 1u);
  at.scene.tw.StepSeconds(0.6);
  EXPECT_LT(OffUpright(dummy, DummyTargetBuilder::kLyingAngle), 1.0f) << "folded flat";

  // A weapon hit on the folded target replays the fold and counts nothing.
  dummy->DealDamage(dummy->DamageToGetFromGrenade);
  // Health stays at 0 instead of going negative, and the total stays at 1, so a blast on a folded
  // target can't advance the stop twice.
  EXPECT_FLOAT_EQ(dummy->Health, 0.0f);
  EXPECT_EQ(at.scene.level()->TotalDefeatedEnemies, 1);
  EXPECT_TRUE(object);
  // Brings the time since the fold to 0.6 + 0.95 = 1.55 s, just past the removal at 1.5 s.
  at.scene.tw.StepSeconds(0.95);
  EXPECT_FALSE(object) << "removed 1.5 s after the fold";
  EXPECT_EQ(at.scene.level()->TotalDefeatedEnemies, 1);
}

TEST(DummyTarget, ARoundDuringARunningSwingStartsNoSecondSwing) {
  TutorialScene at(TutorialRange({2, 2}));
  at.scene.tw.StepSeconds(0.6);
  DummyTarget* dummy = at.target(0, 0);
  at.BulletContact(dummy);
  at.scene.tw.StepSeconds(0.3);
  at.BulletContact(dummy);
  EXPECT_EQ(at.damageNumbers, 2) << "the number shows all the same";
  // Now 0.3 + 0.75 = 1.05 s after the first round but only 0.75 s after the second, so a restarted
  // 1 s swing would still be playing.
  at.scene.tw.StepSeconds(0.75);
  EXPECT_FALSE(dummy->IsAnimPlaying) << "over 1 s after the first round, not the second";
}

TEST(DummyTarget, OnlyARoundTaggedBulletHurtsItByContact) {
  TutorialScene at(TutorialRange({2, 2}));
  DummyTarget* dummy = at.target(0, 0);
  const float health = dummy->Health;
  GameObject* crate = GameObject::Create("Crate");
  Collision contact;
  contact.gameObject = crate;
  dummy->OnCollisionEnter(contact);
  EXPECT_FLOAT_EQ(dummy->Health, health);
  EXPECT_FALSE(dummy->IsAnimPlaying);
}

TEST(DummyTarget, AGrenadeBlastTakesItsGrenadeDamageFromEveryTargetInRange) {
  TutorialScene at(TutorialRange({3, 2}));
  at.scene.tw.StepSeconds(0.6);
  DummyTarget* weak = at.target(0, 0);    // x -3
  DummyTarget* strong = at.target(0, 1);  // x 3
  DummyTarget* far = at.target(0, 2);     // x 9
  weak->Health = 15;
  strong->Health = 60;
  // With 20 damage each, the weak target drops from 15 to 0 and dies, while the strong one goes
  // from 60 to 40.
  for (DummyTarget* d : {weak, strong, far}) d->DamageToGetFromGrenade = 20;

  GameObject* grenade = GameObject::Create("Grenade");
  grenade->transform()->SetPosition(Vector3(0, 0.5f, 20));
  auto* blast = grenade->AddComponent<GrenadeCollisionHandler>();
  blast->DamageLayers = {0};
  // The blast is centred on x 0, so a radius of 5 reaches the targets at x -3 and 3 but not the
  // one at x 9.
  blast->explosionRadius = 5;
  GameObject* ground = GameObject::Create("Ground");
  Collision contact;
  contact.gameObject = ground;
  // The handler is called directly, so the blast doesn't depend on the grenade falling or on
  // physics finding the contact.
  blast->OnCollisionEnter(contact);

  EXPECT_TRUE(weak->isDead);
  EXPECT_FLOAT_EQ(strong->Health, 40.0f);
  EXPECT_FLOAT_EQ(far->Health, 60.0f) << "out of range";
  EXPECT_EQ(at.scene.level()->currentDefeatedEnemies, 1);
}

TEST(DummyTarget, TheHitSoundPickNeverLeavesTheListAndKeepsTheLastClipOut) {
  // A fixed seed makes the 200 draws below the same on each run, so the set of picked indices can
  // be compared exactly.
  Random::InitState(7);
  EXPECT_EQ(DummyTarget::PickHitSound(0), -1);
  EXPECT_EQ(DummyTarget::PickHitSound(1), 0);
  std::set<int> picked;
  for (int i = 0; i < 200; ++i) picked.insert(DummyTarget::PickHitSound(3));
  // With three clips only indices 0 and 1 come up; a single clip still gives 0, and an empty list
  // gives -1 for no sound.
  EXPECT_EQ(picked, (std::set<int>{0, 1}));

  // On the target: nothing with no clips, the only clip with one.
  struct Row {
    int clips;
    bool plays;
  };
  for (const Row r : {Row{0, false}, Row{1, true}, Row{3, true}}) {
    SCOPED_TRACE(r.clips);
    TutorialScene at(TutorialRange({2, 2}));
    DummyTarget* dummy = at.target(0, 0);
    // Drops the clips the target was built with, so the row alone decides how many there are.
    dummy->HitSounds.clear();
    for (int i = 0; i < r.clips; ++i)
      dummy->HitSounds.push_back(AudioClip::Silent("knock" + std::to_string(i), 0.3));
    dummy->DealDamage(1);
    EXPECT_EQ(dummy->audioSource->isPlaying(), r.plays);
    if (r.clips == 3) {
      EXPECT_NE(dummy->audioSource->clip, dummy->HitSounds.back()) << "never the last of three";
    }
    if (r.clips == 1) {
      EXPECT_EQ(dummy->audioSource->clip, dummy->HitSounds[0]);
    }
  }
}

}  // namespace
}  // namespace gv::test
