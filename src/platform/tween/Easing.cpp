/*
 * Maps linear time to eased progress with one formula per curve. Evaluate settles both ends first,
 * then picks the curve, so the helpers only see t strictly between 0 and 1. Many out and in-out
 * curves are mirrored from their in curve, so changing Quad, Cubic, Back or OutBounce changes the
 * curves built on it too.
 */
#include "platform/tween/Easing.hpp"

#include <cmath>

namespace gv {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;  // 10% overshoot of the classic back curve
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;  // radians per unit of 10 t
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

float OutBounce(float t) {
  // Four parabolas, each bounce a quarter the height of the one before.
  constexpr float kScale = 7.5625f;
  // The scale is 2.75 squared, so the first parabola reaches exactly 1 at t = 1 / 2.75. Each later
  // branch shifts t to the middle of its bounce and lifts the low point: t = 0.5 gives 0.015625 +
  // 0.75 = 0.765625.
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

// The squared term wins early on, so the curve first dips below 0: at t = 0.5 it is about -0.088.
float Back(float t) { return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t; }

// Both halves give 0.5 at t = 0.5 whatever c is, so the overshoot can change without a jump in the
// middle.
float InOutBack(float t) {
  constexpr float c = kBackInOutOvershoot;
  const float u = 2.0f * t;
  if (t < 0.5f) return u * u * ((c + 1.0f) * u - c) * 0.5f;
  const float v = u - 2.0f;
  return (v * v * ((c + 1.0f) * v + c) + 2.0f) * 0.5f;
}

// At t = 0 this formula gives about 0.0005, not 0; the end checks in Evaluate supply the exact
// value.
float InElastic(float t) {
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
}
float OutElastic(float t) {
  return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
}

// At t = 0.5 the sine is -1, and both branches meet at 0.5.
float InOutElastic(float t) {
  const float s = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
  if (t < 0.5f) return -std::exp2(20.0f * t - 10.0f) * s * 0.5f;
  return std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// In-out from the in curve: the first half is the in curve squeezed, the second its mirror.
template <class In>
float InOut(float t, In in) {
  // With Quad at t = 0.75 the second half gives 1 - Quad(0.5) * 0.5 = 0.875.
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return (1.0f - std::cos(t * kPi)) * 0.5f;
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return 1.0f - Quad(1.0f - t);
    case Ease::InOutQuad:
      return InOut(t, Quad);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return 1.0f - Cubic(1.0f - t);
    case Ease::InOutCubic:
      return InOut(t, Cubic);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1.0f - Back(1.0f - t);
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
  }
  // Reached only by a value that is none of the enumerators; it then runs linearly.
  return t;
}

}  // namespace gv
