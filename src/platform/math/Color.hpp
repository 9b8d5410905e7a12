/*
 * Represents a colour as four floats and gives it named constants, blending and arithmetic that
 * can run at compile time. Alpha is treated like the other three components throughout, so adding
 * or scaling colours changes opacity too. Results are not clamped: Lerp limits only t before
 * handing over to LerpUnclamped, so a caller that needs 0..1 must clamp the components itself.
 */
#pragma once

#include "platform/math/Mathf.hpp"

namespace gv {

// A linear colour with components 0..1 (they may leave that range in between, as tweens blend).
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  // Alpha starts at 1, so a default colour is opaque black, not clear.
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float rIn, float gIn, float bIn, float aIn = 1) : r(rIn), g(gIn), b(bIn), a(aIn) {}

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color clear;

  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

// The constants are defined after the struct because Color is still incomplete inside its own
// body; inline lets several source files include them.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// The familiar engines' yellow is a warm one (235/255 green, 4/255 blue), and authored colours
// were picked against it.
inline constexpr Color Color::yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
// Black with no alpha, so a blend towards white passes through grey: halfway is (0.5, 0.5, 0.5,
// 0.5).
inline constexpr Color Color::clear{0, 0, 0, 0};

constexpr Color operator+(const Color& x, const Color& y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Component by component: tints one colour by another.
constexpr Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Exact comparison without tolerance: a computed colour can differ from a constant by rounding.
constexpr bool operator==(const Color& x, const Color& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

}  // namespace gv
