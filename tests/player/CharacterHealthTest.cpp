/*
 * Hurts, heals, kills and revives a soldier who stands in cover in a full controller scene. The
 * tests write his health and damage limits directly, call the hit or heal, and read the outcome
 * from his fields, the HUD, the animator, the voice source and the world's trace. Health changes
 * within the call, while the counting number, the defeat and the rig's fade need the world to be
 * stepped. A revive is tested after the defeat has had time to come.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "level/ControllerScene.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Time.hpp"

namespace gv::test {
namespace {

// The soldier standing at the first stop of a level, taking cover of `cover` there.
struct Soldier {
  ControllerScene scene;
  CharacterActions* p = nullptr;

  explicit Soldier(Cover cover = Cover::LeftStanding, bool decreasedDamage = false) {
    LevelDef level = Level({Stop(2, 2), Stop(2, 2)});
    // The level has to be complete before Build is given it; later changes to this local would
    // come too late.
    level.coverPoints[0].currentcover = cover;
    level.ShouldDecreaseDamageToPlayer = decreasedDamage;
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    scene.Build(level);
    p = scene.player;
    p->pathFollower->isMoving = false;  // he stays where the test puts him
    p->Coverpoint = scene.stop(0);
    p->GoToCover(cover, LastCutSceneType::None);
  }

  // The damage of `hits` hits, each taken at `health`.
  std::pair<float, float> DamageRange(float health, bool grenade, int hits = 300) {
    // Both start outside the damage a hit can do here, so the first hit replaces them.
    float low = 1000, high = 0;
    for (int i = 0; i < hits; ++i) {
      p->currentHealth = health;
      grenade ? p->DealDamageFromGrenade() : p->DealDamage();
      const float damage = health - p->currentHealth;
      low = std::min(low, damage);
      high = std::max(high, damage);
      // Undoes a death so that it could not affect the next hit. With 39 health or more and at
      // most 20 damage, the rows below do not come to that.
      p->isAlive = true;
    }
    return {low, high};
  }
  std::string Number() const { return scene.gh->HealthPercentageText->text; }
  size_t Traced(const char* kind) const { return scene.tw.TraceOfKind(kind).size(); }
};

TEST(CharacterHealth, EachHitTakesARandomAmountUnderTheLimitOfTheHealthBeforeIt) {
  struct Row {
    float health;
    bool grenade, decreased;
    float low, high;
  };
  // Above 40 health a bullet takes up to 7, below it up to 2; the level's decrease halves these to
  // 3.5 and 1 but leaves the minimum of 0.5. A grenade takes 10 to 20 whatever the health or the
  // decrease.
  const Row rows[] = {{45, false, false, 0.5f, 7},  {39, false, false, 0.5f, 2}, {45, false, true, 0.5f, 3.5f},
                      {39, false, true, 0.5f, 1},   {100, true, false, 10, 20},  {39, true, true, 10, 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.health << (r.grenade ? " grenade" : " bullet") << (r.decreased ? " halved" : ""));
    Soldier s(Cover::LeftStanding, r.decreased);
    const auto [low, high] = s.DamageRange(r.health, r.grenade);
    // 300 random hits should spread over more than 80% of the range: for 0.5 to 7 that is a spread
    // above 5.2.
    EXPECT_GE(low, r.low);
    EXPECT_LE(high, r.high);
    EXPECT_GT(high - low, 0.8f * (r.high - r.low)) << "the whole range is used";
  }
}

// The shipped soldier has a voice: a hit at full sound volume grunts on his voice source, and his
// death cries out on it, with clips of his own.
TEST(CharacterHealth, TheShippedSoldierGruntsWhenHitAndCriesOutWhenKilled) {
  Soldier s;
  DataSaver::Sounds = 1.0f;
  s.scene.tw.Step();
  AudioSource* voice = s.p->deathAudioSource;
  ASSERT_NE(voice, nullptr) << "no voice source";
  ASSERT_GE(s.p->hitSounds.size(), 2u) << "the last grunt of the list is never picked";
  for (const AudioClipRef& grunt : s.p->hitSounds) EXPECT_NE(grunt, nullptr);
  ASSERT_NE(s.p->deathClip, nullptr);
  EXPECT_FALSE(voice->isPlaying());

  s.p->currentHealth = 80;
  s.p->DealDamage();
  EXPECT_TRUE(voice->isPlaying()) << "the hit grunts";
  // Lets the grunt run out, so that the sound found after the next hit can come from the death
  // alone.
  s.scene.tw.StepSeconds(2);
  EXPECT_FALSE(voice->isPlaying());

  // A bullet takes at least 0.5, so at most 0.1 is left, and a remainder that small counts as
  // death.
  s.p->currentHealth = 0.6f;
  s.p->DealDamage();
  EXPECT_FALSE(s.p->isAlive);
  EXPECT_TRUE(voice->isPlaying()) << "the death cries out";
  EXPECT_EQ(voice->clip, s.p->deathClip);
}

TEST(CharacterHealth, TheWarningComesFromTheHealthBeforeTheHit) {
  Soldier s;
  GameObject* warning = s.scene.gh->HealthLessThan20;
  s.p->currentHealth = 19.8f;
  s.p->DealDamage();
  EXPECT_TRUE(warning->activeSelf());
  warning->SetActive(false);
  s.p->currentHealth = 20.3f;
  // With a limit of 5.3 the first hit leaves between 15.0 and 19.8, already under 20, yet must not
  // warn. The second hit starts from that value and does. Both limits are equal, so it does not
  // matter which of them applies.
  s.p->MaxDamageToGetWhenHealtLessThan40 = 5.3f;
  s.p->MaxDamageToGetWhenHealthFull = 5.3f;
  s.p->DealDamage();
  EXPECT_FALSE(warning->activeSelf()) << "health was 20.3 before this hit";
  s.p->DealDamage();
  EXPECT_TRUE(warning->activeSelf());
  EXPECT_TRUE(s.scene.gh->HitEffectImage->gameObject()->activeSelf());
}

TEST(CharacterHealth, TwoFatalHitsInOneFrameGiveOneDeathAndOneDefeatInRealTime) {
  Soldier s;
  Time::SetSlowMotion(0.3f);
  s.p->currentHealth = 1.0f;
  s.p->MaxDamageToGetWhenHealtLessThan40 = 0.6f;  // leaves 0.4 to 0.5: still a death
  s.p->DealDamage();
  s.p->DealDamage();
  EXPECT_FALSE(s.p->isAlive);
  // The 0.4 to 0.5 left over by the first hit is dropped: a dead soldier's health is exactly 0.
  EXPECT_EQ(s.p->currentHealth, 0.0f);
  EXPECT_EQ(s.Number(), "0");
  EXPECT_TRUE(s.p->animator->GetBool("Death"));
  EXPECT_FLOAT_EQ(s.scene.camFollow->virtualCamera->lens.fieldOfView, 60.0f);
  EXPECT_EQ(s.Traced("playerDeath"), 1u);
  s.scene.tw.StepSeconds(1.9);  // unscaled: the defeat waits 2 s of real time at any time scale
  EXPECT_EQ(s.Traced("level"), 0u);
  s.scene.tw.StepSeconds(0.2);
  EXPECT_EQ(s.Traced("level"), 1u);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The 2.1 s so far count for at least 2.1 * 0.3 = 0.63 s of the fade; another 0.5 s at full
  // speed brings it to 1.13 s, past its end.
  s.scene.tw.StepSeconds(0.5);  // the rig fades over 1 s of game time, slowed until now
  EXPECT_FLOAT_EQ(s.p->MainRig->weight, 0.0f);
}

TEST(CharacterHealth, HealCountsTheNumberUpFromZeroAndADeadSoldierCannotHeal) {
  Soldier s;
  s.p->currentHealth = 70;
  // Health is full as soon as the call returns. The number on the HUD lags behind: still counting
  // at 0.25 s, at 100 by 0.55 s.
  s.p->Heal(0.5f);
  EXPECT_EQ(s.p->currentHealth, 100.0f);
  EXPECT_TRUE(s.scene.gh->MedkitReloading->activeSelf());
  EXPECT_TRUE(s.scene.gh->HealEffect->activeSelf());
  s.scene.tw.StepSeconds(0.25);
  const int halfway = std::stoi(s.Number());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 100);
  s.scene.tw.StepSeconds(0.3);
  EXPECT_EQ(s.Number(), "100");
  EXPECT_EQ(s.scene.gh->HealthBar->color, s.p->highHealthColor);
  s.scene.tw.StepSeconds(1.5);
  EXPECT_FALSE(s.scene.gh->MedkitReloading->activeSelf()) << "the ring hides after 1.8 s";

  s.p->isAlive = false;
  s.p->currentHealth = 0;
  s.p->Heal(0.5f);
  EXPECT_EQ(s.p->currentHealth, 0.0f);
}

TEST(CharacterHealth, ReviveGetsUpInThePoseOfTheStopAtFullHealth) {
  // The cover of the stop and the BackFromDead value the animator should get: 0 and 1 for sitting
  // left and right, 2 and 3 for standing left and right.
  const std::pair<Cover, int> rows[] = {
      {Cover::RightSitting, 1}, {Cover::LeftSitting, 0}, {Cover::RightStanding, 3}, {Cover::LeftStanding, 2}};
  for (const auto& [cover, pose] : rows) {
    SCOPED_TRACE(pose);
    Soldier s(cover);
    s.p->currentHealth = 0.3f;
    s.p->DealDamageFromGrenade();
    // Past the 2 s before the defeat and the 1 s fade of the rig, so the weight of 1 checked at
    // the end is the work of the revive.
    s.scene.tw.StepSeconds(2.1);
    s.p->RevivePlease();
    EXPECT_TRUE(s.p->isAlive);
    EXPECT_EQ(s.p->currentHealth, 100.0f);
    EXPECT_FALSE(s.p->animator->GetBool("Death"));
    EXPECT_EQ(s.p->animator->GetInt("BackFromDead"), pose);
    EXPECT_EQ(s.Traced("revive"), 1u);
    s.scene.tw.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(s.p->MainRig->weight, 1.0f);
  }
}

TEST(CharacterHealth, NoHitLandsOnceTheLevelIsWon) {
  Soldier s;
  s.p->lastPlayerEliminated = true;
  // A grenade takes at least 10, so this hit would surely kill if it counted.
  s.p->currentHealth = 5;
  s.p->DealDamageFromGrenade();
  EXPECT_TRUE(s.p->isAlive);
  EXPECT_EQ(s.p->currentHealth, 5.0f);
}

}  // namespace
}  // namespace gv::test
