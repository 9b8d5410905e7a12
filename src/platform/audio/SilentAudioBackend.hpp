#pragma once

#include "platform/audio/AudioBackend.hpp"

namespace gv {

// The backend of headless runs: nothing is heard, and the timing is the audio system's as always.
class SilentAudioBackend final : public AudioBackend {
 public:
  void Start(VoiceId, AudioClipRef, float, bool) override {}
  void Stop(VoiceId) override {}
  void SetGain(VoiceId, float) override {}
  void SetLoop(VoiceId, bool) override {}
};

}  // namespace gv
