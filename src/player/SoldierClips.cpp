#include "player/SoldierClips.hpp"

#include <algorithm>

#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSynth.hpp"

namespace gv {
namespace {

using Wave = AudioSynth::Wave;

constexpr float kPeak = 0.75f;

// One voiced burst: a saw tone gliding down (the buzz of the throat), a sine a fifth and an
// octave up (the vowel) and a breath of noise at its start.
struct Burst {
  double at, seconds;  // seconds
  double fromHz, toHz;
};

AudioClipRef Voice(const char* name, std::initializer_list<Burst> bursts, float breath, uint32_t seed) {
  double end = 0;
  for (const Burst& b : bursts) end = std::max(end, b.at + b.seconds);
  AudioSynth s(end + 0.05);
  for (const Burst& b : bursts) {
    const AudioSynth::Envelope env{0.01, b.seconds * 0.6, 0.03};
    s.Tone(b.at, b.seconds, b.fromHz, b.toHz, Wave::Saw, 0.5f, env);
    s.Tone(b.at, b.seconds, b.fromHz * 3, b.toHz * 3, Wave::Sine, 0.2f, env);
    s.Noise(b.at, b.seconds * 0.5, 1500, breath, {0.005, b.seconds * 0.3, 0.02}, seed++);
  }
  return s.ToClip(name, kPeak);
}

}  // namespace

std::vector<std::string> SoldierClips::HitNames() { return {kHit1, kHit2, kHit3}; }

void SoldierClips::Register() {
  const std::vector<std::string> names = AudioClips::Names();
  auto has = [&names](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
  // Grunts: one short push of breath each, at slightly different pitches.
  if (!has(kHit1)) AudioClips::Register(Voice(kHit1, {{0, 0.16, 110, 85}}, 0.3f, 501));
  if (!has(kHit2)) AudioClips::Register(Voice(kHit2, {{0, 0.2, 98, 78}}, 0.35f, 511));
  if (!has(kHit3)) AudioClips::Register(Voice(kHit3, {{0, 0.12, 120, 100}, {0.16, 0.22, 105, 80}}, 0.3f, 521));
  // The death: a cry that rises and breaks, then a long falling breath.
  if (!has(kDeath))
    AudioClips::Register(Voice(kDeath, {{0, 0.35, 130, 160}, {0.38, 0.7, 140, 70}}, 0.4f, 531));
}

}  // namespace gv
