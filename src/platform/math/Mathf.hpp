#pragma once

#include <cmath>
#include <limits>

namespace gv {

// Scalar helpers with the names and behaviour game code expects from a game engine. Angles are in
// degrees unless a name says radians. Everything is 32-bit float.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal), as the familiar engines define it.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // [SECTION] Plain functions
  static constexpr float Abs(float f) { return f < 0 ? -f : f; }
  static constexpr int Abs(int i) { return i < 0 ? -i : i; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // Zero counts as positive: Sign(0) is 1.
  static constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4), as the familiar engines do.
  static float Round(float f);
  // The int conversions saturate at the int range and give 0 for NaN, where a plain cast would
  // be undefined behaviour.
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  // [SECTION] Ranges and interpolation
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b as 0..1; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  // t wrapped into [0, length); 0 for a length that is not positive.
  static float Repeat(float t, float length);
  // t bounced between 0 and length; 0 for a length that is not positive.
  static float PingPong(float t, float length);
  static float SmoothStep(float from, float to, float t);
  static bool Approximately(float a, float b);

  // [SECTION] Stepping toward a target
  // Moves current toward target by at most maxDelta, never past it.
  static float MoveTowards(float current, float target, float maxDelta);
  // Critically damped spring toward target that takes about smoothTime (seconds) to get there.
  // velocity (units per second) is the caller's state between calls. A deltaTime (seconds) that is
  // not positive returns current and leaves velocity as it is.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime);

  // [SECTION] Angles in degrees
  // Shortest difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static float LerpAngle(float a, float b, float t);
  static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                               float deltaTime);
};

}  // namespace gv
