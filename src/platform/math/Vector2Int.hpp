/*
 * An integer counterpart of Vector2 that adds, scales and compares in whole numbers and turns into
 * a Vector2 implicitly where float math is needed.
 */
#pragma once

#include <cmath>

#include "platform/math/Vector2.hpp"

namespace gv {

// A 2D vector of whole numbers: grid cells, pixel sizes.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int xIn, int yIn) : x(xIn), y(yIn) {}

  // Only declared here, as the type is incomplete inside its own body; the constexpr definitions
  // follow the struct.
  static const Vector2Int zero;
  static const Vector2Int one;
  static const Vector2Int up;
  static const Vector2Int down;
  static const Vector2Int left;
  static const Vector2Int right;

  constexpr Vector2Int& operator+=(Vector2Int v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  constexpr Vector2Int& operator-=(Vector2Int v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  constexpr Vector2Int& operator*=(int s) {
    x *= s;
    y *= s;
    return *this;
  }

  // The sum must fit in an int: (32767, 32767) gives 2147352578, while (32768, 32768) overflows.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  // Parts beyond 2^24 may be rounded. Division goes through here too, so (3, 1) / 2 is the Vector2
  // (1.5, 0.5).
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
// A float factor is ambiguous with the Vector2 operator and does not compile; convert the vector
// first.
constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int v) { return {v.x * s, v.y * s}; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace gv
