#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/tween/TweenHandle.hpp"

namespace gv {

// The chainable settings of tweens and sequences, in the familiar style:
//   Tween::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// Each returns the tween (or sequence) itself. Settings of a dead handle do nothing.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  // The curve of each loop; default Easing::kDefault (OutQuad), Linear for sequences.
  Self& SetEase(Ease ease) {
    ApplyEase(ease);
    return self();
  }
  // `loops` times (-1: for ever; 0 and 1 both mean once).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    ApplyLoops(loops, type);
    return self();
  }
  // Seconds before the first loop; waited again by Restart. The start value is read after it.
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  // The end value is added to the start value (a rotation turns by it). Set before the first step.
  Self& SetRelative(bool relative = true) {
    ApplyRelative(relative);
    return self();
  }
  // true: real (unscaled) time, running while the time scale is 0. Default: game time.
  Self& SetUpdate(bool realTime) {
    ApplyUpdate(realTime);
    return self();
  }
  // Default true: the tween is killed when it completes. Keep it (false) to restart or play it
  // backwards after it has finished.
  Self& SetAutoKill(bool autoKill = true) {
    ApplyAutoKill(autoKill);
    return self();
  }
  Self& SetId(std::string id) {
    ApplyId(std::move(id));
    return self();
  }
  // The object the tween works on: the tween is killed, without calling anything, once that
  // object (or its game object) is destroyed. Shortcuts such as DOMove set it themselves.
  Self& SetTarget(const Object* target) {
    ApplyTarget(target);
    return self();
  }

  // Every step, after the value has been written.
  Self& OnUpdate(std::function<void()> fn) {
    ApplyOnUpdate(std::move(fn));
    return self();
  }
  // At the end of each loop.
  Self& OnStepComplete(std::function<void()> fn) {
    ApplyOnStepComplete(std::move(fn));
    return self();
  }
  // Once, when the last loop ends (or by Complete / Kill(true)).
  Self& OnComplete(std::function<void()> fn) {
    ApplyOnComplete(std::move(fn));
    return self();
  }
  // Once, when the tween is killed (not when its target's destruction removes it).
  Self& OnKill(std::function<void()> fn) {
    ApplyOnKill(std::move(fn));
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace gv
