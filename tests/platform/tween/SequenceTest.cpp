/*
 * Checks how a sequence places tweens and callbacks on one timeline and then drives them through
 * steps, completion, loops and the loss of a target. Frames last 1/60 s, so expected values follow
 * from frame counts. Most tests journal events with their frame or value, which makes the order of
 * callbacks part of the check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tweening.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Holds v by reference, so v must outlive the tween. Linear easing makes each expected value a
// plain proportion of the time.
Tween FloatTo(float& v, float end, float seconds) {
  return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, seconds).SetEase(Ease::Linear);
}

// Notes events with the frame they happened in.
struct Journal {
  std::vector<std::string> lines;
  // The returned function keeps a pointer to this journal, which must stay in place while the
  // tween can call it. The frame is read when the event happens, not when the note is made.
  std::function<void()> Note(std::string what) {
    return [this, what] { lines.push_back(Cat(what, "@", Time::frameCount())); };
  }
};

TEST(Sequence, AppendJoinInsertIntervalAndCallbacksHappenOnTime) {
  TestWorld tw;
  float x = 0, y = 0, z = 0;
  Journal j;
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 0.5f).OnComplete(j.Note("x1")))     // [0, 0.5]
      .Join(FloatTo(y, 1, 0.25f))                            // [0, 0.25]
      .AppendInterval(0.25f)                                 // to 0.75
      .AppendCallback(j.Note("call"))                        // 0.75
      .Append(FloatTo(x, 3, 0.5f).OnComplete(j.Note("x3")))  // [0.75, 1.25], from x's value then
      .Insert(0.25f, FloatTo(z, 1, 0.5f))                    // [0.25, 0.75]
      .InsertCallback(0.1f, j.Note("early"))
      .OnComplete(j.Note("done"));
  // The appended parts add up: 0.5 + 0.25 + 0.5. The joined and inserted tweens end earlier and
  // add nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  tw.Step(6);  // 0.1 s
  // 0.1 of 0.25 s is 0.4 of the way; z doesn't begin until 0.25 s.
  EXPECT_NEAR(y, 0.4f, 1e-4f);
  EXPECT_EQ(z, 0.0f);
  tw.Step(24);  // 0.5 s
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_NEAR(z, 0.5f, 1e-4f);
  tw.Step(15);  // 0.75 s
  EXPECT_EQ(z, 1.0f);
  EXPECT_EQ(x, 1.0f);
  tw.Step(15);  // 1.0 s
  // Halfway from 1 to 3: the second x tween starts from the value the first one left, not from 0.
  EXPECT_NEAR(x, 2.0f, 1e-4f);
  tw.Step(15);
  EXPECT_EQ(x, 3.0f);
  // Times 60, the moments 0.1, 0.5, 0.75 and 1.25 s are frames 6, 30, 45 and 75. The last child
  // completes before the sequence does.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"early@6", "x1@30", "call@45", "x3@75", "done@75"}));
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, CompleteRunsEverythingOnTheWayInTimeOrder) {
  TestWorld tw;
  float x = 0;
  Journal j;
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 0.5f).OnComplete([&] { j.lines.push_back(Cat("x1 at ", x)); }))
      .AppendCallback([&] { j.lines.push_back(Cat("call at ", x)); })
      .Append(FloatTo(x, 3, 0.5f).OnComplete([&] { j.lines.push_back(Cat("x3 at ", x)); }))
      .OnComplete([&] { j.lines.push_back("done"); });
  // No child has read its start yet, so each must finish before the next begins: the callback sees
  // x at 1, and the second tween runs on to 3.
  s.Complete();  // before its first step
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"x1 at 1", "call at 1", "x3 at 3", "done"}));
}

TEST(Sequence, LoopsRestartOrYoyoTheirChildren) {
  {
    TestWorld tw;
    float x = 0;
    Journal j;
    Sequence s = Sequence::Create();
    s.InsertCallback(0, j.Note("start"))
        .Append(FloatTo(x, 1, 0.5f))
        .SetLoops(2)
        .OnStepComplete(j.Note("loop"));
    tw.Step(30);
    EXPECT_EQ(x, 1.0f);
    tw.Step(1);
    EXPECT_NEAR(x, 1.0f / 30.0f, 1e-4f);  // the second loop starts from the start again
    tw.Step(29);
    EXPECT_EQ(x, 1.0f);
    // The first loop reaches its end value in frame 30 but is reported in frame 31, when time
    // enters the second loop, and before that loop's own start callback. The last loop is reported
    // in frame 60 itself.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start@1", "loop@31", "start@31", "loop@60"}));
  }
  TestWorld tw;
  float x = 0;
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 0.5f)).SetLoops(-1, LoopType::Yoyo);
  // 0.75 s is halfway through the second loop, which runs back from 1 to 0.
  tw.Step(45);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  tw.Step(15);
  EXPECT_EQ(x, 0.0f);
  tw.Step(30);
  EXPECT_EQ(x, 1.0f);
  EXPECT_TRUE(s.IsPlaying());
}

TEST(Sequence, OwnsItsTweensAndSurvivesADeadTarget) {
  TestWorld tw;
  GameObject* doomed = GameObject::Create("doomed");
  float x = 0;
  int doomedUpdates = 0;
  Tween inner = FloatTo(x, 1, 1.0f);
  Sequence s = Sequence::Create();
  s.Append(inner).Join(DOMoveX(doomed->transform(), 5, 1.0f).OnUpdate([&] { ++doomedUpdates; }));
  inner.Kill();  // the sequence controls it: ignored
  // Ignored as well: three loops would last 3 s, and the sequence ends after 1 s below.
  inner.SetLoops(3);
  tw.Step(30);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  GameObject::Destroy(doomed);
  tw.Step(30);
  // The move stops counting when its object is destroyed at frame 30, while x goes on to its end.
  EXPECT_EQ(doomedUpdates, 30);
  EXPECT_EQ(x, 1.0f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(inner.IsActive());  // went with its sequence
}

}  // namespace
}  // namespace gv::test
