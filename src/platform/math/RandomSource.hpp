#pragma once

#include <cstdint>

#include "platform/math/Quaternion.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

// A seeded stream of random numbers that is the same on every platform and standard library:
// xoshiro128** with its state filled from the seed by SplitMix64, and every derived value (ranges,
// points, rotations) built from it with plain float arithmetic and square roots only, never with
// std distributions or trigonometry, whose results differ between implementations.
class RandomSource {
 public:
  // The whole generator state, to save and restore a stream exactly.
  struct State {
    uint32_t s[4];
    friend bool operator==(const State&, const State&) = default;
  };

  explicit RandomSource(uint32_t seed = 0) { InitState(seed); }

  void InitState(uint32_t seed);
  State state() const { return state_; }
  void SetState(const State& state);

  // The next raw 32 bits.
  uint32_t NextUInt();
  // A whole number in [min, max): max is never returned, and min >= max gives min.
  int Range(int min, int max);
  // A number in [min, max], both ends included.
  float Range(float min, float max);
  // A number in [0, 1], both ends included.
  float value();

  // Uniform in the disc of radius 1 (its edge included).
  Vector2 insideUnitCircle();
  // Uniform in the ball of radius 1 (its surface included).
  Vector3 insideUnitSphere();
  // Uniform on the sphere of radius 1.
  Vector3 onUnitSphere();
  // Uniform over all rotations.
  Quaternion rotationUniform();

 private:
  State state_{};
};

}  // namespace gv
