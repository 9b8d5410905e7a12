#pragma once

#include <vector>

#include "platform/anim/ParticleEmission.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Time.hpp"

namespace gv {

// A headless particle system: it emits and ages particles on game time so that a window can
// draw them, and answers isPlaying like the effects code expects. It plays for its duration (or
// until Stop when looping); particles alive at the end or at Stop live out their lifetime.
class ParticleSystem final : public Behaviour {
 public:
  ParticleEmission emission;

  // Starts a cycle from its beginning; does nothing while already playing.
  void Play();
  // Ends emission; the particles already out live on.
  void Stop();
  // Removes every particle at once; playing goes on.
  void Clear();
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  float time() const { return cycleTime_; }  // seconds into the current cycle
  // The ages of the particles alive, seconds: what a window draws.
  const std::vector<float>& particleAges() const { return ages_; }

  // Advances by `deltaSeconds`; Update calls it with the frame's game time.
  void Simulate(float deltaSeconds);

 protected:
  void Awake() override;
  void Update() override { Simulate(Time::deltaTime()); }

 private:
  void Emit(int count);
  void Age(float deltaSeconds);

  std::vector<float> ages_;
  float cycleTime_ = 0;  // seconds
  float emitCarry_ = 0;  // fraction of a particle owed by the rate
  bool playing_ = false;
};

}  // namespace gv
