#pragma once

#include <memory>
#include <mutex>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioMixer.hpp"

namespace gv {

// The desktop's sound: an SDL2 audio device (48 kHz stereo floats) that mixes the voices the
// audio system starts. Without a sound device Open gives null and the game stays silent, with
// the same timing.
class SdlAudioBackend final : public AudioBackend {
 public:
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  void Start(VoiceId voice, AudioClipRef clip, float gain, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetLoop(VoiceId voice, bool loop) override;

 private:
  explicit SdlAudioBackend(int rate) : mixer_(rate) {}
  static void Callback(void* self, unsigned char* stream, int bytes);

  std::mutex mutex_;  // the device's thread mixes while the main thread starts and stops voices
  AudioMixer mixer_;
  unsigned device_ = 0;
};

}  // namespace gv
