/*
 * Builds animation components from definitions and checks that they play, wait, pause, restart,
 * run backwards and finish as told. A component reads its settings from the definition and starts
 * from the state of its object, so the tests place the object first and add the component
 * afterwards. Control calls such as DOPause then act on that component between steps. The last
 * test runs a table of animation kinds and then a float that code supplies through a getter and a
 * setter.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tweening.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

TweenAnimation* Animate(GameObject* o, TweenAnimationDef def) { return o->AddComponent<TweenAnimation>(def); }

TEST(TweenAnimation, PausesRestartsFromItsCapturedStartAndCompletes) {
  TestWorld tw;
  GameObject* o = GameObject::Create("stamp");
  TweenAnimationDef def;
  // Only the end and the ease are set. The checks below rely on the defaults for the rest: a
  // position move of 1 s that plays without being asked.
  def.endValueV3 = {10, 0, 0};
  def.ease = Ease::Linear;
  TweenAnimation* a = Animate(o, def);
  tw.Step(30);
  EXPECT_NEAR(o->transform()->position().x, 5.0f, 1e-4f);
  a->DOPause();
  // These 10 frames must not count: 30 more after DOPlay still bring the move to its end.
  tw.Step(10);
  EXPECT_NEAR(o->transform()->position().x, 5.0f, 1e-4f);
  a->DOPlay();
  tw.Step(30);
  EXPECT_EQ(o->transform()->position().x, 10.0f);
  EXPECT_FALSE(a->tween().IsActive());  // finished and auto-killed
  a->DORestart();                       // built again, from where it was created
  // The restart moves the object back at once, without waiting for a step.
  EXPECT_EQ(o->transform()->position().x, 0.0f);
  tw.Step(15);
  // 15 of 60 frames are a quarter of the way, so the rebuilt tween keeps the duration and ease of
  // the definition.
  EXPECT_NEAR(o->transform()->position().x, 2.5f, 1e-4f);
  // This time the tween is still running, and the result has to be the same.
  a->DORestart();
  EXPECT_EQ(o->transform()->position().x, 0.0f);
  a->DOComplete();
  EXPECT_EQ(o->transform()->position().x, 10.0f);
}

TEST(TweenAnimation, WaitsWithoutAutoPlayAndHonoursItsDelay) {
  TestWorld tw;
  GameObject* o = GameObject::Create("row");
  TweenAnimationDef def;
  def.animationType = TweenAnimationType::Scale;
  def.endValueV3 = {2, 2, 2};
  def.duration = 0.5f;
  def.delay = 0.5f;
  def.autoPlay = false;
  TweenAnimation* a = Animate(o, def);
  // Longer than the delay, which must not run down before DOPlay.
  tw.Step(60);
  EXPECT_EQ(o->transform()->localScale().x, 1.0f);
  a->DOPlay();
  // Exactly the 0.5 s delay, so the scale hasn't moved yet; the next 30 frames are the animation
  // itself.
  tw.Step(30);
  EXPECT_EQ(o->transform()->localScale().x, 1.0f);
  tw.Step(30);
  EXPECT_EQ(o->transform()->localScale().x, 2.0f);
}

TEST(TweenAnimation, PlaysAFinishedPopInBackwards) {
  TestWorld tw;
  GameObject* o = GameObject::Create("dummy");
  // Set before the component is added, because this is the start that the backward run has to
  // return to.
  o->transform()->SetLocalScale(Vector3::zero);
  TweenAnimationDef def;
  def.animationType = TweenAnimationType::Scale;
  def.endValueV3 = Vector3::one;
  def.duration = 0.5f;
  def.ease = Ease::Linear;
  TweenAnimation* a = Animate(o, def);
  tw.Step(30);
  EXPECT_EQ(o->transform()->localScale().y, 1.0f);
  // The forward run is over, yet this must still play from the end value: 1 to 0.5 after 15 frames
  // and to 0 after 30.
  a->DOPlayBackwards();
  tw.Step(15);
  EXPECT_NEAR(o->transform()->localScale().y, 0.5f, 1e-4f);
  tw.Step(15);
  EXPECT_EQ(o->transform()->localScale().y, 0.0f);
}

TEST(TweenAnimation, EveryKindReachesItsEnd) {
  struct Case {
    TweenAnimationType type;
    bool relative;
    Vector3 end;
    Vector3 expected;  // position, local Euler angles or scale, by kind
  };
  const Case cases[] = {
      {TweenAnimationType::Move, false, {1, 2, 3}, {1, 2, 3}},
      {TweenAnimationType::Move, true, {1, 2, 3}, {2, 2, 3}},
      {TweenAnimationType::LocalMove, false, {1, 2, 3}, {1, 2, 3}},
      {TweenAnimationType::LocalRotate, false, {0, 90, 0}, {0, 90, 0}},
      {TweenAnimationType::Rotate, true, {0, 45, 0}, {0, 45, 0}},
      {TweenAnimationType::Scale, false, {3, 3, 3}, {3, 3, 3}},
      {TweenAnimationType::PunchScale, false, {0.2f, 0.2f, 0}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TestWorld tw;
    GameObject* parent = GameObject::Create("parent");
    // Moves the parent off the origin so that world and local results differ. The relative Move
    // starts at world x = 1 and ends at 2, while LocalMove ends at local x = 1.
    parent->transform()->SetPosition({1, 0, 0});
    GameObject* o = GameObject::Create("o", parent->transform());
    o->transform()->SetLocalPosition(Vector3::zero);
    TweenAnimationDef def;
    def.animationType = c.type;
    def.isRelative = c.relative;
    def.endValueV3 = c.end;
    Animate(o, def);
    // A punch ends on the scale it began with, so the end value alone can't show that it ran; the
    // highest scale seen on the way can.
    float peak = 1;
    for (int i = 0; i < 60; ++i) {
      tw.Step();
      peak = std::max(peak, o->transform()->localScale().x);
    }
    Transform* t = o->transform();
    // The scale is right for both Scale and PunchScale; the other kinds replace it below.
    Vector3 got = t->localScale();
    if (c.type == TweenAnimationType::Move) got = t->position();
    if (c.type == TweenAnimationType::LocalMove) got = t->localPosition();
    if (c.type == TweenAnimationType::LocalRotate || c.type == TweenAnimationType::Rotate)
      got = t->localEulerAngles();
    EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(got.z, c.expected.z, 1e-3f);
    if (c.type == TweenAnimationType::PunchScale) {
      EXPECT_GT(peak, 1.15f);  // it did punch out
    }
  }
  // A float bound by code: a fade.
  TestWorld tw;
  float alpha = 1;
  // Created inactive so that the animation doesn't start before its channel is bound; activating
  // the object then lets it play.
  GameObject* o = GameObject::Create("fader", nullptr, false);
  TweenAnimationDef def;
  def.animationType = TweenAnimationType::Float;
  def.endValueFloat = 0;
  def.duration = 0.5f;
  auto* a = Animate(o, def);
  // Both functions refer to the local alpha, which must stay alive while the tween steps.
  a->BindFloatChannel([&] { return alpha; }, [&](float v) { alpha = v; });
  o->SetActive(true);
  tw.Step(30);
  EXPECT_EQ(alpha, 0.0f);
}

}  // namespace
}  // namespace gv::test
