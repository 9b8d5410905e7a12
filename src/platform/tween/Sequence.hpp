#pragma once

#include <functional>

#include "platform/tween/TweenSettings.hpp"

namespace gv {

// Tweens and callbacks on one time line, played, looped and killed as one tween:
//   Sequence s = Sequence::Create();
//   s.Append(DOMove(a, p, 0.3f)).Join(DOScale(a, 1.2f, 0.3f)).AppendInterval(0.5f)
//    .AppendCallback([this] { ... });
// A sequence is built whole before its first step (the frame after its creation); changes after
// that are refused. Tweens put into it belong to it from then on: their delay places them later,
// a tween looping for ever runs once, and their own update time, pause and kill no longer apply.
// A tween reads its start value when the sequence reaches it, so consecutive moves of one object
// chain. The sequence's own ease defaults to Linear (its children keep their own eases).
// Callbacks run when the play head passes them forwards, in time order with the tweens.
class Sequence final : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenSettings(id) {}

  static Sequence Create();

  // At the end of everything added so far.
  Sequence& Append(const TweenHandle& tween);
  // At the same time as the tween appended, joined or inserted last.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

 private:
  void Place(const TweenHandle& tween, double atSeconds);
  void AddCall(double atSeconds, std::function<void()> fn);
};

}  // namespace gv
