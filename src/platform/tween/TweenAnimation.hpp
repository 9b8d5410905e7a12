#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenAnimationDef.hpp"

namespace gv {

// An authored tween animation on an object: the pop-in of a badge, the stamp of a cleared mission,
// the attention wobble of a menu button. Built from a TweenAnimationDef; the start values are
// captured when its tween is created (in Awake), so DORestart always begins from the same place.
// With autoPlay it plays on Start. The tween dies with the component.
class TweenAnimation final : public Behaviour {
 public:
  TweenAnimation() = default;
  explicit TweenAnimation(TweenAnimationDef def) : def_(std::move(def)) {}

  const TweenAnimationDef& def() const { return def_; }
  // The running tween (inactive when there is none).
  const Tween& tween() const { return tween_; }

  // The value a Float animation drives; bind it before the component wakes (inside the scene's
  // batch), or the tween is created when it is bound.
  void BindFloatChannel(std::function<float()> getter, std::function<void(float)> setter);

  void DOPlay();
  void DOPause();
  // From the captured start values, playing forwards with the delay. A tween that has finished
  // and been auto-killed, or was killed, is built again.
  void DORestart();
  // To the end values, with OnComplete; nothing when there is no tween any more.
  void DOComplete();
  void DOKill();
  // Back towards the start values; a finished, auto-killed tween is rebuilt at its end first, so
  // a pop-in can always be played out again.
  void DOPlayBackwards();
  void DOPlayForward();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The tween from the captured start values, paused.
  Tween Build();
  void Capture();

  TweenAnimationDef def_;
  Tween tween_;
  bool captured_ = false;
  bool awake_ = false;
  bool startRan_ = false;
  Vector3 startV3_ = Vector3::zero;  // position, Euler angles (degrees) or scale, by type
  float startFloat_ = 0;
  std::function<float()> floatGetter_;
  std::function<void(float)> floatSetter_;
};

}  // namespace gv
