#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace gv {

// A small additive synthesiser: tones and filtered noise bursts summed into one mono buffer.
// Everything is arithmetic on the sample index and a seeded noise generator of its own (never the
// game's random source), so the same recipe gives the same samples on every run.
class AudioSynth {
 public:
  static constexpr int kFrequency = 22050;  // samples per second

  enum class Wave { Sine, Square, Triangle, Saw };

  // How a sound's loudness moves: a linear rise over `attack`, an exponential fall with time
  // constant `decay`, and a linear fade over the last `release` of the sound, so it ends in silence.
  struct Envelope {
    double attack = 0.002;   // seconds
    double decay = 1e9;      // seconds (time to fall to 1/e); the default barely falls
    double release = 0.005;  // seconds
  };

  explicit AudioSynth(double seconds);

  // Adds a tone from `at` for `seconds` whose pitch glides from `fromHz` to `toHz`.
  void Tone(double at, double seconds, double fromHz, double toHz, Wave wave, float amplitude,
            const Envelope& envelope);
  // Adds white noise through a one-pole low-pass filter at `cutoffHz`.
  void Noise(double at, double seconds, double cutoffHz, float amplitude, const Envelope& envelope,
             uint32_t seed);
  // Scales the buffer so that its loudest sample is `peak` (0..1). A silent buffer stays silent.
  void Normalise(float peak);

  const std::vector<float>& samples() const { return samples_; }
  std::vector<float> Take() { return std::move(samples_); }
  // The finished sound: normalised to `peak` and handed over as a clip named `name` (the buffer
  // is taken).
  AudioClipRef ToClip(const char* name, float peak);

  // The frequency of a MIDI note number (69 is A4, 440 Hz).
  static double NoteHz(int note);

  // Whether recipes make sound. A run that plays nothing (headless) turns it off: buffers keep
  // their lengths, so every clip's timing stays, and stay silent, which saves the arithmetic of
  // every tone and noise at start-up. On by default.
  static void SetRendering(bool on);

 private:
  static double Gain(const Envelope& envelope, double t, double seconds);
  // The sample range [first, last) of a sound from `at` lasting `seconds`, clipped to the buffer.
  void Range(double at, double seconds, std::size_t& first, std::size_t& last) const;

  std::vector<float> samples_;
};

}  // namespace gv
