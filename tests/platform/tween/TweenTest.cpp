#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tweening.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// A float tween of `v` (frames of 1/60 s: 60 frames are one second).
Tween FloatTo(float& v, float end, float seconds, Ease ease = Ease::Linear) {
  return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, seconds).SetEase(ease);
}

struct Counts {
  int updates = 0, steps = 0, completes = 0, kills = 0;
};

Tween& Count(Tween& t, Counts& c) {
  return t.OnUpdate([&c] { ++c.updates; })
      .OnStepComplete([&c] { ++c.steps; })
      .OnComplete([&c] { ++c.completes; })
      .OnKill([&c] { ++c.kills; });
}

TEST(Tween, ReadsItsStartAtTheFirstStepAndLandsExactlyOnTime) {
  TestWorld tw;
  float v = 0, eased = 0;
  Counts c;
  Tween t = FloatTo(v, 10, 1.0f);
  Count(t, c);
  Tween::To([&] { return eased; }, [&](float x) { eased = x; }, 1.0f, 1.0f);  // the default ease
  v = 2;  // changed after creation: the tween starts from here
  tw.Step(30);
  EXPECT_NEAR(v, 6.0f, 1e-4f);
  EXPECT_NEAR(eased, 0.75f, 1e-4f);  // OutQuad at half time
  tw.Step(29);
  EXPECT_LT(v, 10.0f);
  EXPECT_TRUE(t.IsPlaying());
  tw.Step(1);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(c.updates, 60);
  EXPECT_EQ(c.completes, 1);
  EXPECT_EQ(c.kills, 1);  // auto-kill
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  t.Restart();  // a dead handle does nothing
  tw.Step(5);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(c.updates, 60);
}

TEST(Tween, RealTimeRunsWhileTheTimeScaleIsZeroAndGameTimeWaits) {
  TestWorld tw;
  float game = 0, real = 0;
  int gameCalls = 0, realCalls = 0;
  FloatTo(game, 1, 0.5f);
  FloatTo(real, 1, 0.5f).SetUpdate(true);
  DOVirtual::DelayedCall(0.25f, [&] { ++gameCalls; });
  DOVirtual::DelayedCall(
      0.25f, [&] { ++realCalls; }, true);
  Time::Pause();
  tw.Step(30);
  EXPECT_EQ(real, 1.0f);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(game, 0.0f);
  EXPECT_EQ(gameCalls, 0);
  Time::SetTimeScale(0.5f);  // half speed: 0.5 s of game time takes 60 frames
  tw.Step(30);
  EXPECT_EQ(gameCalls, 1);
  EXPECT_NEAR(game, 0.5f, 1e-4f);
  tw.Step(30);
  EXPECT_EQ(game, 1.0f);
}

TEST(Tween, KillWithAndWithoutCompletion) {
  struct Case {
    bool complete;
    float value;  // after the kill at half time
    int completes;
  };
  for (const Case& k : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
    SCOPED_TRACE(k.complete);
    TestWorld tw;
    float v = 0;
    Counts c;
    Tween t = FloatTo(v, 10, 1.0f);
    Count(t, c);
    tw.Step(30);
    t.Kill(k.complete);
    EXPECT_NEAR(v, k.value, 1e-4f);
    EXPECT_EQ(c.completes, k.completes);
    EXPECT_EQ(c.kills, 1);
    EXPECT_FALSE(t.IsActive());
    const int updates = c.updates;
    tw.Step(30);
    EXPECT_EQ(c.updates, updates);
    EXPECT_NEAR(v, k.value, 1e-4f);
  }
  // A tween kept after finishing completes once only, also when killed with completion.
  TestWorld tw;
  float v = 0;
  Counts c;
  Tween kept = FloatTo(v, 1, 0.1f).SetAutoKill(false);
  Count(kept, c);
  tw.Step(10);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(kept.IsComplete());
  kept.Complete();
  kept.Kill(true);
  EXPECT_EQ(c.completes, 1);
  EXPECT_EQ(c.kills, 1);
}

TEST(Tween, InfiniteYoyoBouncesBetweenStartAndEndAndNeverCompletes) {
  TestWorld tw;
  float v = 0;
  Counts c;
  Tween t = FloatTo(v, 1, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Count(t, c);
  const std::vector<std::pair<int, float>> samples = {{15, 0.5f}, {30, 1.0f}, {45, 0.5f},
                                                      {60, 0.0f}, {75, 0.5f}, {90, 1.0f}};
  int frame = 0;
  for (auto [at, expected] : samples) {
    tw.Step(at - frame);
    frame = at;
    EXPECT_NEAR(v, expected, 1e-4f) << "frame " << at;
  }
  float low = 1, high = 0;
  for (int i = 0; i < 600; ++i) {
    tw.Step();
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  EXPECT_LT(low, 0.02f);
  EXPECT_GT(high, 0.98f);
  EXPECT_EQ(c.steps, 23);  // 690 frames = 11.5 s = 23 loops of 0.5 s
  EXPECT_EQ(c.completes, 0);
  EXPECT_TRUE(t.IsPlaying());
  t.Kill(true);  // ends on the end value
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(c.completes, 1);
}

TEST(Tween, DelayAndLoopTypes) {
  struct Case {
    LoopType type;
    float inSecondLoop;  // a quarter into the second loop
    float end;
  };
  for (const Case& k : {Case{LoopType::Restart, 0.25f, 1.0f}, Case{LoopType::Yoyo, 0.75f, 1.0f},
                        Case{LoopType::Incremental, 1.25f, 3.0f}}) {
    SCOPED_TRACE(static_cast<int>(k.type));
    TestWorld tw;
    float v = 5;
    Counts c;
    Tween t = FloatTo(v, 1, 0.6f).SetLoops(3, k.type).SetDelay(0.5f);
    Count(t, c);
    tw.Step(10);
    v = 0;  // during the delay: the tween starts from the value its delay ends on
    tw.Step(19);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(c.updates, 0);
    tw.Step(1 + 36 + 9);  // the delay ends on frame 30
    EXPECT_NEAR(v, k.inSecondLoop, 1e-4f);
    EXPECT_EQ(c.steps, 1);
    tw.Step(27 + 36 - 1);
    EXPECT_EQ(c.completes, 0);
    tw.Step(1);
    EXPECT_EQ(v, k.end);
    EXPECT_EQ(c.steps, 3);
    EXPECT_EQ(c.completes, 1);
  }
}

TEST(Tween, WholeNumbersRoundAndEndExact) {
  TestWorld tw;
  std::vector<int> shown;
  DOVirtual::Int(5, 0, 5.0f, [&](int n) {
    if (shown.empty() || shown.back() != n) shown.push_back(n);
  }).SetEase(Ease::Linear);
  tw.Step(300);
  EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  int total = 0;
  DOVirtual::Int(0, 1234567, 1.0f, [&](int n) { total = n; });
  tw.Step(60);
  EXPECT_EQ(total, 1234567);
}

TEST(Tween, RestartAndPlayBackwards) {
  TestWorld tw;
  float v = 0;
  Counts c;
  Tween t = FloatTo(v, 1, 0.5f).SetAutoKill(false);
  Count(t, c);
  tw.Step(30);
  EXPECT_EQ(v, 1.0f);
  t.PlayBackwards();
  tw.Step(15);
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  EXPECT_FALSE(t.IsComplete());
  tw.Step(20);
  EXPECT_EQ(v, 0.0f);
  EXPECT_FALSE(t.IsPlaying());  // waits at the start
  EXPECT_TRUE(t.IsActive());
  t.PlayForward();
  tw.Step(30);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(c.completes, 2);
  t.Restart();
  EXPECT_EQ(v, 0.0f);  // back at once, from the start read at the first step
  tw.Step(15);
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  t.Pause();
  tw.Step(15);
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  EXPECT_EQ(c.kills, 0);
}

TEST(Tween, DiesWithItsTargetWithoutCallingAnything) {
  TestWorld tw;
  GameObject* o = GameObject::Create("mover");
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  Counts c, childCounts;
  Tween move = DOMove(o->transform(), {10, 0, 0}, 1.0f);
  Count(move, c);
  Tween scale = DOScale(child->transform(), 2.0f, 1.0f);
  Count(scale, childCounts);
  tw.Step(10);
  GameObject::Destroy(o);
  GameObject::Destroy(parent);  // the child goes with it
  EXPECT_FALSE(move.IsActive());
  move.Complete();  // a handle call must not reach the dying object either
  tw.Step(100);
  EXPECT_EQ(c.updates, 10);
  EXPECT_EQ(c.completes, 0);
  EXPECT_EQ(c.kills, 0);
  EXPECT_EQ(childCounts.updates, 10);
  EXPECT_EQ(childCounts.kills, 0);
  EXPECT_EQ(TweenManager::Current().liveCount(), 0);
}

TEST(Tween, CallbacksMayKillAndCreateTweensDuringThePass) {
  TestWorld tw;
  float a = 0, b = 0, c = 0;
  Counts bCounts;
  Tween later;
  Tween tb;
  FloatTo(a, 1, 0.5f).OnComplete([&] {
    tb.Kill();  // stepped after this one in the same pass: it must not step again
    later = FloatTo(c, 1, 0.5f);
    Tween::KillById("self-killer");
  });
  tb = FloatTo(b, 1, 1.0f);
  Count(tb, bCounts);
  int selfUpdates = 0;
  float s = 0;
  Tween self = FloatTo(s, 1, 1.0f).SetId("self-killer");
  self.OnUpdate([&] {
    ++selfUpdates;
    if (s > 0.25f) self.Kill(true);  // completes and kills itself from inside its own update
  });
  tw.Step(30);
  EXPECT_EQ(bCounts.updates, 29);
  EXPECT_EQ(bCounts.kills, 1);
  EXPECT_TRUE(later.IsActive());
  EXPECT_EQ(c, 0.0f);  // created in this pass: first step in the next frame
  EXPECT_EQ(s, 1.0f);
  EXPECT_FALSE(self.IsActive());
  const int updatesAtKill = selfUpdates;
  tw.Step(1);
  EXPECT_NEAR(c, 1.0f / 30.0f, 1e-4f);
  tw.Step(29);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(selfUpdates, updatesAtKill);
  EXPECT_NEAR(b, 29.0f / 60.0f, 1e-4f);
}

TEST(Tween, KillByIdAndTarget) {
  TestWorld tw;
  GameObject* o = GameObject::Create("o");
  float x = 0, y = 0;
  Tween a = FloatTo(x, 1, 1.0f).SetId("fade");
  FloatTo(y, 1, 1.0f).SetId("fade");
  Tween m = DOMoveX(o->transform(), 3, 1.0f);
  Tween r = DOScale(o->transform(), 2, 1.0f);
  EXPECT_TRUE(Tween::IsTweening(o->transform()));
  EXPECT_EQ(Tween::KillById("fade", true), 2);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(DOKill(o->transform()), 2);
  EXPECT_FALSE(m.IsActive() || r.IsActive() || a.IsActive());
  EXPECT_FALSE(Tween::IsTweening(o->transform()));
}

}  // namespace
}  // namespace gv::test
