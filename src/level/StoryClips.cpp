#include "level/StoryClips.hpp"

#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSynth.hpp"

namespace gv {
namespace {

using Wave = AudioSynth::Wave;

// A typewriter key: a dry, high click with a little body, short enough for one a letter.
AudioClipRef TypingTick() {
  AudioSynth s(0.035);
  s.Noise(0, 0.03, 7000, 0.7f, {0.0005, 0.006, 0.004}, 201);
  s.Tone(0, 0.02, 2400, 1900, Wave::Square, 0.25f, {0.0005, 0.005, 0.004});
  return s.ToClip(StoryClips::kTypingTick, 0.45f);
}

// How one speaker sounds on the radio.
struct Voice {
  const char* name;
  double baseHz;      // the voice's pitch
  int syllables;      // how many, over the message
  double syllableSec; // the length of one
  double gapSec;      // the pause after one
  int pitchSteps[8];  // the pitch contour, semitones over baseHz, cycled per syllable
  uint32_t seed;
};

AudioClipRef VoiceOver(const Voice& v) {
  constexpr double kSquelch = 0.18;  // seconds of static before the words
  const double words = v.syllables * (v.syllableSec + v.gapSec);
  const double seconds = kSquelch + words + 0.25;
  AudioSynth s(seconds);
  s.Noise(0, kSquelch, 5000, 0.5f, {0.002, 0.08, 0.03}, v.seed);
  double at = kSquelch;
  for (int i = 0; i < v.syllables; ++i) {
    const double hz = v.baseHz * AudioSynth::NoteHz(69 + v.pitchSteps[i % 8]) / 440.0;
    // The voiced tone with two formant-like overtones, and a breath of noise on its consonant.
    s.Tone(at, v.syllableSec, hz, hz * 0.92, Wave::Saw, 0.45f, {0.01, v.syllableSec * 0.7, 0.02});
    s.Tone(at, v.syllableSec, hz * 3.1, hz * 2.8, Wave::Sine, 0.18f, {0.01, v.syllableSec * 0.5, 0.02});
    s.Tone(at, v.syllableSec, hz * 5.3, hz * 5.0, Wave::Sine, 0.08f, {0.01, v.syllableSec * 0.4, 0.02});
    s.Noise(at, 0.04, 4000, 0.2f, {0.001, 0.015, 0.01}, v.seed + 1 + static_cast<uint32_t>(i));
    at += v.syllableSec + v.gapSec;
  }
  // A faint hiss under the whole message, and the key's click at its end.
  s.Noise(kSquelch, words, 3000, 0.05f, {0.02, 1e9, 0.05}, v.seed + 100);
  s.Noise(at + 0.05, 0.06, 6000, 0.5f, {0.0005, 0.015, 0.01}, v.seed + 101);
  return s.ToClip(v.name, 0.8f);
}

}  // namespace

std::vector<std::string> StoryClips::Names() { return {kTypingTick, kVoiceOver1, kVoiceOver2, kVoiceOver3}; }

void StoryClips::Register() {
  const std::vector<std::string> names = AudioClips::Names();
  auto has = [&names](const char* name) {
    for (const std::string& n : names)
      if (n == name) return true;
    return false;
  };
  // The soldier's three reports: calm and low, clipped and urgent, slow and weary.
  const Voice voices[] = {
      {kVoiceOver1, 120, 14, 0.16, 0.05, {0, 2, -1, 3, 0, -2, 1, -3}, 301},
      {kVoiceOver2, 135, 20, 0.11, 0.03, {2, 4, 0, 5, 2, 7, 3, 0}, 311},
      {kVoiceOver3, 108, 11, 0.22, 0.09, {0, -2, -3, 1, -1, -4, 0, -5}, 321},
  };
  if (!has(kTypingTick)) AudioClips::Register(TypingTick());
  for (const Voice& v : voices)
    if (!has(v.name)) AudioClips::Register(VoiceOver(v));
}

}  // namespace gv
