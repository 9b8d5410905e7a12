#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.hpp"

namespace gv {

// A playing sound, as the audio system names it to its backend. 0 is none.
using VoiceId = uint32_t;

// Where voices are heard. The audio system decides when a voice starts and ends (on the world's
// unscaled clock, so the game's timing never depends on the sound device) and tells the backend;
// the backend only makes the sound. Headless it is SilentAudioBackend; the desktop front end
// installs one that mixes into the sound device. Called on the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // `gain` 0..1 is the voice's volume times the listener's. A looping voice plays until stopped.
  virtual void Start(VoiceId voice, AudioClipRef clip, float gain, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
};

}  // namespace gv
