/*
 * Builds one tween from an authored definition and forwards playback calls to it. Awake captures
 * the start value and then builds the tween paused, because Build returns an empty handle until a
 * capture has succeeded; Start sets it playing when autoPlay is on. Later rebuilds reuse the
 * captured value instead of reading the object again, so a replay begins where the first run did.
 * A Float animation without its getter and setter stays uncaptured until BindFloatChannel supplies
 * them.
 */
#include "platform/tween/TweenAnimation.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/EulerChannel.hpp"
#include "platform/tween/PunchChannel.hpp"

namespace gv {
namespace {

// The nullptr_t getter tells the channel that its start value is given, so Startup does not read
// the object at the first step, when it may already have moved.
template <class T, class Setter>
Tween Values(float duration, const T& start, const T& end, Setter setter) {
  return Tween::Make<ValueChannel<T, std::nullptr_t, Setter>>(duration, start, end, std::move(setter));
}

template <class Setter>
Tween Angles(float duration, const Vector3& start, const Vector3& end, Setter setter) {
  return Tween::Make<EulerChannel<std::nullptr_t, Setter>>(duration, start, end, std::move(setter));
}

template <class Setter>
Tween Punch(float duration, const Vector3& start, const TweenAnimationDef& def, Setter setter) {
  using Channel = PunchChannel<std::nullptr_t, Setter>;
  return Tween::Make<Channel>(duration, start, std::move(setter), def.endValueV3, def.vibrato,
                              def.elasticity);
}

}  // namespace

void TweenAnimation::Awake() {
  awake_ = true;
  Capture();
  tween_ = Build();
}

void TweenAnimation::Start() {
  startRan_ = true;
  if (def_.autoPlay) tween_.Play();
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

// Before Awake this only stores the functions. After an Awake that found nothing bound, it does
// the capture and build that were skipped. Once captured, a new setter takes effect at the next
// step, since the tween calls floatSetter_ through this, but the captured start value stays.
void TweenAnimation::BindFloatChannel(std::function<float()> getter, std::function<void(float)> setter) {
  floatGetter_ = std::move(getter);
  floatSetter_ = std::move(setter);
  if (!awake_ || captured_ || def_.animationType != TweenAnimationType::Float) return;
  Capture();
  tween_ = Build();
  // Start has already run and found an empty handle, so its autoPlay had no effect; if Start is
  // still to come, it plays the tween itself.
  if (startRan_ && def_.autoPlay) tween_.Play();
}

void TweenAnimation::Capture() {
  Transform* t = transform();
  switch (def_.animationType) {
    case TweenAnimationType::Move:
      startV3_ = t->position();
      break;
    case TweenAnimationType::LocalMove:
      startV3_ = t->localPosition();
      break;
    case TweenAnimationType::Rotate:
      startV3_ = t->eulerAngles();
      break;
    case TweenAnimationType::LocalRotate:
      startV3_ = t->localEulerAngles();
      break;
    case TweenAnimationType::Scale:
    case TweenAnimationType::PunchScale:
      startV3_ = t->localScale();
      break;
    case TweenAnimationType::Float:
      if (!floatGetter_ || !floatSetter_) {
        Log::Warning(Cat("tween animation on \"", name(), "\": a Float animation has no bound value yet"));
        return;
      }
      startFloat_ = floatGetter_();
      break;
  }
  // Reached only when a value was read; the early return above leaves the flag false, which keeps
  // Build from using a start value of 0.
  captured_ = true;
}

Tween TweenAnimation::Build() {
  if (!captured_) return {};
  Transform* t = transform();
  const Vector3& end = def_.endValueV3;
  const float d = def_.duration;
  Tween tween;
  switch (def_.animationType) {
    case TweenAnimationType::Move:
      tween = Values(d, startV3_, end, [t](const Vector3& p) { t->SetPosition(p); });
      break;
    case TweenAnimationType::LocalMove:
      tween = Values(d, startV3_, end, [t](const Vector3& p) { t->SetLocalPosition(p); });
      break;
    case TweenAnimationType::Rotate:
      tween = Angles(d, startV3_, end, [t](const Vector3& e) { t->SetEulerAngles(e); });
      break;
    case TweenAnimationType::LocalRotate:
      tween = Angles(d, startV3_, end, [t](const Vector3& e) { t->SetLocalEulerAngles(e); });
      break;
    case TweenAnimationType::Scale:
      tween = Values(d, startV3_, end, [t](const Vector3& s) { t->SetLocalScale(s); });
      break;
    case TweenAnimationType::PunchScale:
      tween = Punch(d, startV3_, def_, [t](const Vector3& s) { t->SetLocalScale(s); });
      break;
    case TweenAnimationType::Float:
      tween = Values(d, startFloat_, def_.endValueFloat, [this](float v) { floatSetter_(v); });
      break;
  }
  // The setters above hold raw pointers to the transform or to this component, so the target is
  // what stops the tween from calling them after either is gone. Pause holds it until Start or a
  // DO call plays it.
  tween.SetTarget(this)
      .SetEase(def_.ease)
      .SetLoops(def_.loops, def_.loopType)
      .SetDelay(def_.delay)
      .SetRelative(def_.isRelative)
      .SetUpdate(def_.realTime)
      .SetAutoKill(def_.autoKill)
      .SetId(def_.id)
      .Pause();
  return tween;
}

void TweenAnimation::DOPlay() { tween_.Play(); }
void TweenAnimation::DOPause() { tween_.Pause(); }
void TweenAnimation::DOComplete() { tween_.Complete(); }
void TweenAnimation::DOKill() { tween_.Kill(); }
void TweenAnimation::DOPlayForward() { tween_.PlayForward(); }

void TweenAnimation::DORestart() {
  if (!tween_.IsActive()) tween_ = Build();
  tween_.Goto(0);  // shows the start values now, also when the tween had not begun
  tween_.Restart();
}

void TweenAnimation::DOPlayBackwards() {
  if (!tween_.IsActive()) {
    tween_ = Build();
    // An endless animation has no last loop, so it is rebuilt at the end of its first. With a
    // duration of 0.5, 3 loops jump to 1.5 seconds and -1 jumps to 0.5.
    const int loops = def_.loops < 0 ? 1 : std::max(1, def_.loops);
    tween_.Goto(def_.duration * static_cast<float>(loops));
  }
  tween_.PlayBackwards();
}

}  // namespace gv
