#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/tween/TweenChannel.hpp"
#include "platform/tween/TweenChannelSlot.hpp"
#include "platform/tween/TweenSettings.hpp"

namespace gv {

class Object;

// The value type a getter returns.
template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

// A value tween, kept by user code as a handle (see TweenHandle):
//   Tween t = Tween::To([this] { return weight; }, [this](float w) { weight = w; }, 1.0f, 0.15f)
//                 .SetTarget(this).OnComplete([this] { ... });
// Defaults: ease OutQuad, one loop, no delay, game time, auto-kill on. A tween created in frame N
// takes its first step in frame N + 1, reading its start value then (after its delay).
//
// Values: float, int (rounded to nearest), Vector2, Vector3, Quaternion (spherical), Color.
// Give the tween a target (SetTarget) when its getter, setter or callbacks touch an object:
// the tween then dies with that object instead of calling into it.
class Tween final : public TweenSettings<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenSettings(id) {}
  // A Sequence kept in a Tween field.
  Tween(const TweenHandle& other) : TweenSettings(other.id()) {}  // NOLINT: implicit on purpose

  // From the getter's value (read at the first step) to `endValue` in `duration` seconds.
  template <class Getter, class Setter>
  static Tween To(Getter getter, Setter setter, const TweenValueOf<Getter>& endValue, float duration) {
    using Channel = ValueChannel<TweenValueOf<Getter>, Getter, Setter>;
    return Make<Channel>(duration, std::move(getter), std::move(setter), endValue);
  }

  // From `from` to `to` in `duration` seconds, handing each value to `setter`.
  template <class T, class Setter>
  static Tween FromTo(const T& from, const T& to, float duration, Setter setter) {
    using Channel = ValueChannel<T, std::nullptr_t, Setter>;
    return Make<Channel>(duration, from, to, std::move(setter));
  }

  // A tween of `duration` seconds whose channel is made in place from `args`: the way to a tween
  // of one's own kind of channel (shortcuts such as those of platform/ui use To and FromTo).
  template <class Channel, class... Args>
  static Tween Make(float duration, Args&&... args) {
    TweenId id;
    NewTween(duration, id).Emplace<Channel>(std::forward<Args>(args)...);
    return Tween(id);
  }
  // A tween that only waits and calls back.
  static Tween Make(float duration) {
    TweenId id;
    NewTween(duration, id);
    return Tween(id);
  }

  // [SECTION] Groups: top-level tweens (a tween inside a sequence goes with its sequence). Each
  // returns how many tweens it touched.
  static int KillById(std::string_view id, bool complete = false);
  static int KillByTarget(const Object* target, bool complete = false);
  static int CompleteById(std::string_view id);
  static int PauseById(std::string_view id);
  static int PlayById(std::string_view id);
  static int KillAll(bool complete = false);
  // True while a tween of that target is playing (not paused, not finished).
  static bool IsTweening(const Object* target);

 private:
  static TweenChannelSlot& NewTween(float duration, TweenId& id);
};

}  // namespace gv
