#pragma once

#include "platform/audio/AudioBackend.hpp"

namespace gv {

// The backend of headless runs: nothing is heard. It counts what it was asked, for tests.
class SilentAudioBackend final : public AudioBackend {
 public:
  void Start(VoiceId, AudioClipRef, float, bool) override { ++started_; ++active_; }
  void Stop(VoiceId) override { --active_; }
  void SetGain(VoiceId, float) override {}
  void SetLoop(VoiceId, bool) override {}

  int started() const { return started_; }
  int active() const { return active_; }

 private:
  int started_ = 0;
  int active_ = 0;
};

}  // namespace gv
