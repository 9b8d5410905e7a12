#pragma once

#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace gv {

// Mixes the playing voices into interleaved stereo frames for a sound device: each clip resampled
// to the device's rate (linear), mono spread to both sides, times its gain, the sum limited to
// -1..1. A voice that is not looping leaves when its clip is done; a looping one wraps. Not
// thread-safe: the device backend guards it with its lock.
class AudioMixer {
 public:
  explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}

  void Start(VoiceId voice, AudioClipRef clip, float gain, bool loop);
  void Stop(VoiceId voice);
  void SetGain(VoiceId voice, float gain);
  void SetLoop(VoiceId voice, bool loop);

  // Fills `frames` stereo frames (2 * frames floats) of `out`, overwriting it.
  void Mix(float* out, int frames);
  int voiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    VoiceId id;
    AudioClipRef clip;
    float gain;
    bool loop;
    double position = 0;  // clip frames from its start, fractional
  };
  Voice* Find(VoiceId voice);
  // Adds one voice into out; false when it has finished.
  bool MixVoice(Voice& v, float* out, int frames) const;

  int outputRate_;  // frames per second
  std::vector<Voice> voices_;
};

}  // namespace gv
