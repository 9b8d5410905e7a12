/*
 * Checks how pooled effects are lent and returned, whom the rocket blast hurts, and which way an
 * impact effect faces. GetEffect takes an object from the queue of its name, shows it and queues
 * it again after 1.5 s of game time; with the queue empty it takes over the one shown longest.
 * PoolsScene supplies the world, the pool and the enemies, and the tests step its clock around the
 * return times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/PoolsScene.hpp"

namespace gv::test {
namespace {

// Captures the log lines of a test.
struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    // The sink holds a pointer to this object, so the object must stay where it is while logging
    // goes on.
    Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  // Without this the log would keep calling a sink whose object is gone.
  ~LogLines() { Log::SetSink(nullptr); }
  int Containing(const std::string& part) const {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
};

// The pool is the parent of its effects, so counting its active direct children gives the number
// on show.
int ChildrenShown(const EffectPool& pool) {
  int shown = 0;
  for (Transform* child : pool.transform()->children()) shown += child->gameObject()->activeSelf() ? 1 : 0;
  return shown;
}

TEST(EffectPool, AnEffectIsShownForItsDurationThenQueuedAgain) {
  PoolsScene s;
  const Vector3 where(1, 2, 3);
  GameObject* blood = s.effects->GetEffect("Blood", where, Quaternion::identity);
  ASSERT_NE(blood, nullptr);
  EXPECT_TRUE(blood->activeSelf());
  EXPECT_EQ(blood->transform()->position(), where);
  // One of the three is out on loan, so two remain queued.
  EXPECT_EQ(s.effects->poolDictionary["Blood"].size(), 2u);
  s.tw.StepSeconds(1.4);
  EXPECT_TRUE(blood->activeSelf());
  s.tw.StepSeconds(0.2);
  EXPECT_FALSE(blood->activeSelf());
  // Returned at the back, so the other queued effects are used before this one comes round again.
  EXPECT_EQ(s.effects->poolDictionary["Blood"].back().get(), blood);

  // The return runs on game time: in slow motion the effect stays longer.
  GameObject* again = s.effects->GetEffect("Blood", where, Quaternion::identity);
  Time::SetTimeScale(0.5f);
  // At half speed 2.5 s are 1.25 s of game time, short of 1.5. The following 0.6 s bring it to
  // 1.55.
  s.tw.StepSeconds(2.5);
  EXPECT_TRUE(again->activeSelf());
  s.tw.StepSeconds(0.6);
  EXPECT_FALSE(again->activeSelf());
  // The scale is static and would slow the tests that follow.
  Time::SetTimeScale(1);
}

TEST(EffectPool, AnUnknownNameShowsNothingAndIsLoggedOnce) {
  // Declared before the scene, so the sink is in place while the pool is built and until it is
  // torn down.
  LogLines log;
  PoolsScene s;
  EXPECT_EQ(s.effects->GetEffect("Sparks", Vector3::zero, Quaternion::identity), nullptr);
  EXPECT_EQ(s.effects->GetEffect("Sparks", Vector3::zero, Quaternion::identity), nullptr);
  EXPECT_EQ(ChildrenShown(*s.effects), 0);
  // The name is searched with its quotes. Two requests must leave a single line, or a bad name on
  // a rapid weapon would flood the log.
  EXPECT_EQ(log.Containing("\"Sparks\""), 1);
}

TEST(EffectPool, AFourthRequestTakesOverTheOldestShownEffectWhichIsReturnedOnce) {
  PoolsScene s(3);
  // A shown effect of another name first: the holder's first child is not an effect of this name.
  s.effects->GetEffect("Concrete", Vector3::zero, Quaternion::identity);
  std::vector<GameObject*> blood;
  for (int i = 0; i < 3; ++i) {
    blood.push_back(s.effects->GetEffect("Blood", Vector3(float(i), 0, 0), Quaternion::identity));
    // The pauses give the three effects different ages: 0.6, 0.4 and 0.2 s when the fourth request
    // comes.
    s.tw.StepSeconds(0.2);
  }
  GameObject* fourth = s.effects->GetEffect("Blood", Vector3(9, 0, 0), Quaternion::identity);
  EXPECT_EQ(fourth, blood[0]) << "the one shown longest ago";
  EXPECT_EQ(fourth->transform()->position(), Vector3(9, 0, 0));
  // The list runs from the oldest show to the newest, so the reused effect moves from the front to
  // the end.
  EXPECT_EQ(s.effects->ShownEffects("Blood"), (std::vector<GameObject*>{blood[1], blood[2], blood[0]}));

  s.tw.StepSeconds(1.5 - 0.6 + 0.05);  // past the first show's 1.5 s: its return was cancelled
  EXPECT_TRUE(fourth->activeSelf());
  s.tw.StepSeconds(1);
  for (GameObject* b : blood) EXPECT_FALSE(b->activeSelf());
  std::deque<Handle<GameObject>>& queue = s.effects->poolDictionary["Blood"];
  // A return left over from the first show would queue the reused effect a second time and make
  // this 4.
  ASSERT_EQ(queue.size(), 3u) << "each effect queued exactly once";
  EXPECT_EQ(queue.back().get(), fourth);
  EXPECT_EQ(s.effects->poolDictionary["Concrete"].size(), 2u) << "the other name's queue is untouched";
}

TEST(EffectPool, TheRocketBlastStrikesEveryHitZoneInRange) {
  PoolsScene s;
  EnemyHealth* near = s.AddEnemy("Near");
  // The last argument is the zone's grenade damage. Each zone in range counts separately, so two
  // zones cost this enemy 100 - 2 * 20 = 60.
  s.AddZone(near, HitLocation::Head, {0, 1.7f, 2}, 20);
  s.AddZone(near, HitLocation::Body, {0, 1.0f, 2}, 20);
  EnemyHealth* edge = s.AddEnemy("Edge");
  s.AddZone(edge, HitLocation::Body, {0, 0, 5.1f}, 20);  // its sphere reaches into the 5 m radius
  EnemyHealth* far = s.AddEnemy("Far");
  s.AddZone(far, HitLocation::Body, {0, 0, 6}, 20);
  s.tw.Step();

  s.effects->GetRPGBulletHitEffect(Vector3::zero);
  EXPECT_FLOAT_EQ(near->health, 60) << "head and body in range: two grenade hits";
  EXPECT_FLOAT_EQ(edge->health, 80);
  EXPECT_FLOAT_EQ(far->health, 100);
  GameObject* blast = GameObject::Find("RocketBlast");
  ASSERT_NE(blast, nullptr);
  // A handle can report that its object was destroyed, while the raw pointer must not be used
  // after that.
  Handle<GameObject> handle = blast;
  s.tw.StepSeconds(1.6);
  EXPECT_TRUE(handle.destroyed()) << "the blast effect goes after Effectduration";
}

TEST(EffectPool, WithoutABlastTemplateTheRocketDealsNoDamage) {
  PoolsScene s(3, false);
  EnemyHealth* enemy = s.AddEnemy("Enemy");
  // At 1 m the zone is well inside the 5 m radius, so only the absent template can explain the
  // full health.
  s.AddZone(enemy, HitLocation::Body, {0, 0, 1}, 20);
  s.tw.Step();
  s.effects->GetRPGBulletHitEffect(Vector3::zero);
  EXPECT_FLOAT_EQ(enemy->health, 100);
}

TEST(EffectPool, ImpactRotationFollowsTheKindOfEffect) {
  // The point has length 5, so blood faces along (0.6, 0, 0.8), clearly different from both the
  // normal and plain forward.
  const Vector3 point(3, 0, 4);
  const Vector3 normal(0, 0, -1);
  struct Row {
    const char* name;
    Vector3 lookAlong;
  };
  const Row rows[] = {{"Concrete", normal},
                      {"Metal", normal},
                      {"Blood", point.normalized()},
                      {"Explosion", Vector3::forward},
                      {"Sparks", Vector3::forward}};
  for (const Row& r : rows) {
    const Vector3 forward = EffectPool::ImpactRotation(r.name, point, normal) * Vector3::forward;
    EXPECT_LT(Vector3::Distance(forward, r.lookAlong), 1e-4f) << r.name;
  }
  // A point at the origin has no direction to look along, so the rotation falls back to identity.
  EXPECT_EQ(EffectPool::ImpactRotation("Blood", Vector3::zero, normal), Quaternion::identity);
}

}  // namespace
}  // namespace gv::test
