#pragma once

#include <cstdint>

#include "platform/math/RandomSource.hpp"

namespace gv {

// The game's one random stream, shared by the whole process (main thread only). It starts from
// seed 0, so a run is repeatable even before the command line's --seed calls InitState. Tests that
// draw from it save state() first and SetState() it back after.
class Random {
 public:
  static void InitState(uint32_t seed);
  static RandomSource::State state();
  static void SetState(const RandomSource::State& state);

  // A whole number in [min, max): max is never returned, and min >= max gives min.
  static int Range(int min, int max);
  // A number in [min, max], both ends included.
  static float Range(float min, float max);
  // A number in [0, 1], both ends included.
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotationUniform();

 private:
  static RandomSource& Shared();
};

}  // namespace gv
