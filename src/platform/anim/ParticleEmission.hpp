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
};

}  // namespace gv
