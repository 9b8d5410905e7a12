#include "platform/math/RandomSource.hpp"

#include <cmath>

#include "platform/math/Mathf.hpp"

namespace gv {

namespace {

constexpr uint32_t RotateLeft(uint32_t v, int bits) { return (v << bits) | (v >> (32 - bits)); }

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Points are drawn in a cube and kept when inside the ball (rejection): uniform, and exact on every
// platform. A near-zero point is refused where it will be normalized, as it has no direction.
constexpr float kMinSqrForDirection = 1e-6f;

}  // namespace

void RandomSource::InitState(uint32_t seed) {
  uint64_t mix = seed;
  const uint64_t a = SplitMix64(mix);
  const uint64_t b = SplitMix64(mix);
  SetState({{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
             static_cast<uint32_t>(b >> 32)}});
}

void RandomSource::SetState(const State& state) {
  state_ = state;
  // The all-zero state is the one xoshiro never leaves; it would give zeros for ever.
  if (state_ == State{}) state_.s[0] = 1;
}

uint32_t RandomSource::NextUInt() {
  uint32_t* s = state_.s;
  const uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 11);
  return result;
}

int RandomSource::Range(int min, int max) {
  if (min >= max) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);  // 1 .. 2^32 - 1
  // Draws at or above the largest multiple of span are redrawn, so every value is equally likely.
  const uint64_t limit = ((uint64_t{1} << 32) / span) * span;
  uint64_t draw;
  do {
    draw = NextUInt();
  } while (draw >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float RandomSource::Range(float min, float max) {
  const float v = min + (max - min) * value();
  // Rounding of min + (max - min) can step an ulp outside; the ends are promised.
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  return Mathf::Clamp(v, lo, hi);
}

float RandomSource::value() {
  // 24 bits, as many as a float holds exactly, over 2^24 - 1 so that 1 itself can come out.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

Vector2 RandomSource::insideUnitCircle() {
  for (;;) {
    const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomSource::insideUnitSphere() {
  for (;;) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomSource::onUnitSphere() {
  for (;;) {
    const Vector3 p = insideUnitSphere();
    const float sqrLength = p.sqrMagnitude();
    if (sqrLength > kMinSqrForDirection) return p / std::sqrt(sqrLength);
  }
}

Quaternion RandomSource::rotationUniform() {
  // A point uniform in the 4D ball, pushed onto its surface, is uniform over unit quaternions and
  // so over rotations.
  for (;;) {
    const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    const float sqrLength = Quaternion::Dot(q, q);
    if (sqrLength <= 1.0f && sqrLength > kMinSqrForDirection) {
      const float k = 1.0f / std::sqrt(sqrLength);
      return {q.x * k, q.y * k, q.z * k, q.w * k};
    }
  }
}

}  // namespace gv
