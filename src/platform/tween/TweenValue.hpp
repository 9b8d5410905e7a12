#pragma once

#include <cmath>
#include <cstdint>

#include "platform/math/Math.hpp"

namespace gv {

// How a tween computes the values of one type: the value at eased progress t (t may leave 0..1
// for Back and Elastic), a relative end made absolute, and the shift of an incremental loop.
// Lerp is exact at t = 0 and t = 1, so a finished tween lands on its end value to the bit.
template <class T>
struct TweenValue {
  static constexpr bool kSupported = false;
};

// float, Vector2, Vector3 and Color: start (1 - t) + end t.
template <class T>
struct LinearTweenValue {
  static constexpr bool kSupported = true;
  static T Lerp(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
  static T Relative(const T& start, const T& by) { return start + by; }
  static T Shift(const T& value, const T& start, const T& end, int64_t loops) {
    return value + (end - start) * static_cast<float>(loops);
  }
};

template <>
struct TweenValue<float> : LinearTweenValue<float> {};
template <>
struct TweenValue<Vector2> : LinearTweenValue<Vector2> {};
template <>
struct TweenValue<Vector3> : LinearTweenValue<Vector3> {};
template <>
struct TweenValue<Color> : LinearTweenValue<Color> {};

// Whole numbers: computed in double and rounded to nearest (halves away from zero), so a count-up
// from 0 to 1,000,000 shows exact values and ends on the exact total.
template <>
struct TweenValue<int> {
  static constexpr bool kSupported = true;
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
  }
  static int Relative(int start, int by) { return start + by; }
  static int Shift(int value, int start, int end, int64_t loops) {
    return static_cast<int>(value + static_cast<int64_t>(end - start) * loops);
  }
};

// Rotations: spherical, unclamped so that Back and Elastic overshoot the turn. A relative end
// turns the start by the given rotation. Incremental loops repeat the same turn (a rotation has
// no meaningful sum).
template <>
struct TweenValue<Quaternion> {
  static constexpr bool kSupported = true;
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Quaternion::SlerpUnclamped(a, b, t);
  }
  static Quaternion Relative(const Quaternion& start, const Quaternion& by) { return start * by; }
  static Quaternion Shift(const Quaternion& value, const Quaternion&, const Quaternion&, int64_t) {
    return value;
  }
};

}  // namespace gv
