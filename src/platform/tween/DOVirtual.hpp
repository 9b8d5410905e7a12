#pragma once

#include <functional>
#include <utility>

#include "platform/tween/Tween.hpp"

namespace gv {

// Tweens of values that live nowhere but in the callback: count-ups, countdowns, timers.
struct DOVirtual {
  // `onValue` receives each value from `from` to `to` over `duration` seconds.
  template <class Fn>
  static Tween Float(float from, float to, float duration, Fn onValue) {
    return Tween::FromTo(from, to, duration, std::move(onValue));
  }
  // Whole numbers, rounded to nearest: a countdown from 5 to 0 over 5 s shows 5, 4, ..., 0.
  template <class Fn>
  static Tween Int(int from, int to, float duration, Fn onValue) {
    return Tween::FromTo(from, to, duration, std::move(onValue));
  }
  // Calls `fn` after `seconds` of game time (or real time), as a tween that can be killed. A delay
  // of 0 calls it in the next frame. Unlike the familiar engines' default, game time is the
  // default here, as for every tween of this game.
  static Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);
};

}  // namespace gv
