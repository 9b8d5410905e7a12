/*
 * Forwards each static call to one process-wide RandomSource, so all callers advance the same
 * sequence and one extra draw shifts the numbers every later caller gets.
 */
#include "platform/math/Random.hpp"

namespace gv {

RandomSource& Random::Shared() {
  // Built on the first call, so it is ready even for code that runs during static initialization.
  static RandomSource source(0);
  return source;
}

void Random::InitState(uint32_t seed) { Shared().InitState(seed); }
RandomSource::State Random::state() { return Shared().state(); }
void Random::SetState(const RandomSource::State& state) { Shared().SetState(state); }

int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::value() { return Shared().value(); }
Vector2 Random::insideUnitCircle() { return Shared().insideUnitCircle(); }
Vector3 Random::insideUnitSphere() { return Shared().insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return Shared().onUnitSphere(); }
Quaternion Random::rotationUniform() { return Shared().rotationUniform(); }

}  // namespace gv
