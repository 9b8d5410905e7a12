#pragma once

namespace gv {

// How a particle system emits, as data: a window draws the particles later, headless runs only
// count them.
struct ParticleEmission {
  float rateOverTime = 10;  // particles per second while playing
  int burstCount = 0;       // particles at the start of every cycle
  float duration = 5;       // seconds of one cycle
  bool loop = true;         // cycles again and again until Stop
  float startLifetime = 5;  // seconds each particle lives
  bool playOnAwake = true;
  int maxParticles = 1000;  // alive at once; emission beyond this is dropped

  // `count` particles at once each time the system is played, living `lifetimeSeconds`, and
  // nothing before the first Play (a muzzle flash, a puff).
  static constexpr ParticleEmission Burst(int count, float lifetimeSeconds) {
    ParticleEmission e;
    e.rateOverTime = 0;
    e.burstCount = count;
    e.duration = lifetimeSeconds;
    e.loop = false;
    e.startLifetime = lifetimeSeconds;
    e.playOnAwake = false;
    return e;
  }
  // `ratePerSecond` particles from Play to Stop, living `lifetimeSeconds`, and nothing before the
  // first Play (dust while sliding).
  static constexpr ParticleEmission Stream(float ratePerSecond, float lifetimeSeconds) {
    ParticleEmission e;
    e.rateOverTime = ratePerSecond;
    e.duration = lifetimeSeconds;
    e.startLifetime = lifetimeSeconds;
    e.playOnAwake = false;
    return e;
  }
};

}  // namespace gv
