#include "platform/anim/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

namespace gv {

void ParticleSystem::Awake() {
  if (emission.playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitCarry_ = 0;
  Emit(emission.burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { ages_.clear(); }

void ParticleSystem::Simulate(float deltaSeconds) {
  if (deltaSeconds <= 0) return;
  Age(deltaSeconds);
  if (!playing_) return;
  // Only the part of the step inside the cycle emits when the cycle ends without a loop.
  const float remaining = emission.duration - cycleTime_;
  const float emitting = emission.loop ? deltaSeconds : std::min(deltaSeconds, remaining);
  emitCarry_ += emission.rateOverTime * std::max(0.0f, emitting);
  const float whole = std::floor(emitCarry_);
  emitCarry_ -= whole;
  Emit(static_cast<int>(whole));
  cycleTime_ += deltaSeconds;
  if (cycleTime_ < emission.duration) return;
  if (!emission.loop || emission.duration <= 0) {
    playing_ = false;
    cycleTime_ = std::max(0.0f, emission.duration);
    return;
  }
  // A new cycle, with its burst (one per cycle even when a long step spans several).
  cycleTime_ = std::fmod(cycleTime_, emission.duration);
  Emit(emission.burstCount);
}

void ParticleSystem::Emit(int count) {
  const int room = std::max(0, emission.maxParticles - particleCount());
  ages_.insert(ages_.end(), static_cast<size_t>(std::clamp(count, 0, room)), 0.0f);
}

void ParticleSystem::Age(float deltaSeconds) {
  for (float& age : ages_) age += deltaSeconds;
  std::erase_if(ages_, [&](float age) { return age >= emission.startLifetime; });
}

}  // namespace gv
