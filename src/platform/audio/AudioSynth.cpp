/*
 * Builds sound effects by arithmetic into a mono buffer whose length is fixed at construction.
 * Tone and Noise each find their sample span with Range, shape it with Gain and add onto what is
 * already there, so layers overlap freely and the sum may pass 1 until Normalise rescales it. One
 * process-wide flag makes both return early, so it must be set before a recipe runs. ToClip comes
 * last, because it empties the buffer.
 */
#include "platform/audio/AudioSynth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gv {
namespace {

bool g_rendering = true;

double WaveAt(AudioSynth::Wave wave, double phase) {
  const double p = phase - std::floor(phase);  // 0..1
  switch (wave) {
    case AudioSynth::Wave::Sine: return std::sin(2 * std::numbers::pi * p);
    case AudioSynth::Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case AudioSynth::Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case AudioSynth::Wave::Saw: return 2 * p - 1;
  }
  return 0;
}

// xorshift32: a tiny generator of its own, so noise never draws from the game's random source.
float NextNoise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;  // -1..1
}

}  // namespace

AudioSynth::AudioSynth(double seconds)
    : samples_(static_cast<size_t>(std::max(seconds, 0.0) * kFrequency + 0.5), 0.0f) {}

void AudioSynth::SetRendering(bool on) { g_rendering = on; }

double AudioSynth::NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The three stages multiply: with attack 0.01, decay 0.2 and release 0.1 in a 0.5 s sound, t =
// 0.45 gives 1 * exp(-2.25) * 0.5, about 0.053.
double AudioSynth::Gain(const Envelope& e, double t, double seconds) {
  double gain = e.attack > 0 ? std::min(1.0, t / e.attack) : 1.0;
  if (e.decay > 0) gain *= std::exp(-t / e.decay);
  const double left = seconds - t;
  if (e.release > 0 && left < e.release) gain *= std::max(0.0, left / e.release);
  return gain;
}

void AudioSynth::Range(double at, double seconds, size_t& first, size_t& last) const {
  first = std::min(samples_.size(), static_cast<size_t>(std::max(at, 0.0) * kFrequency));
  last = std::min(samples_.size(), static_cast<size_t>(std::max(at + seconds, 0.0) * kFrequency));
}

void AudioSynth::Tone(double at, double seconds, double fromHz, double toHz, Wave wave, float amplitude,
                      const Envelope& envelope) {
  if (!g_rendering) return;
  size_t first = 0, last = 0;
  Range(at, seconds, first, last);
  double phase = 0;  // in cycles
  for (size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kFrequency;
    samples_[i] += static_cast<float>(amplitude * WaveAt(wave, phase) * Gain(envelope, t, seconds));
    const double hz = fromHz + (toHz - fromHz) * (t / seconds);
    // Phase is summed step by step because a glide computed as hz * t would overshoot: 400 to 800
    // Hz over a second would end sounding at 1200 Hz.
    phase += hz / kFrequency;
  }
}

void AudioSynth::Noise(double at, double seconds, double cutoffHz, float amplitude, const Envelope& envelope,
                       uint32_t seed) {
  if (!g_rendering) return;
  size_t first = 0, last = 0;
  Range(at, seconds, first, last);
  // Xorshift never leaves a zero state, which would turn the noise into a constant -1.
  uint32_t state = seed ? seed : 0x9E3779B9u;
  // Share of the gap to the new noise value closed per sample: about 0.25 at 1000 Hz.
  const double a = 1.0 - std::exp(-2 * std::numbers::pi * cutoffHz / kFrequency);
  double filtered = 0;
  for (size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kFrequency;
    filtered += a * (NextNoise(state) - filtered);
    samples_[i] += static_cast<float>(amplitude * filtered * Gain(envelope, t, seconds));
  }
}

void AudioSynth::Normalise(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Avoids dividing by zero when nothing was rendered.
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : samples_) s *= scale;
}

AudioClipRef AudioSynth::ToClip(const char* name, float peak) {
  Normalise(peak);
  return AudioClip::FromSamples(name, Take(), kFrequency);
}

}  // namespace gv
