/*
 * Plays sound through an SDL audio device whose own thread pulls mixed samples while the game
 * changes the voices. Open starts SDL audio, opens the device and sets it running. From then on
 * Callback and the voice methods reach the shared mixer under one mutex, so a mix never sees a
 * half-made change.
 */
#include "platform/audio/SdlAudioBackend.hpp"

#include <SDL.h>

#include "platform/core/Log.hpp"

namespace gv {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(Cat("sound: no audio driver (", SDL_GetError(), "); the game is silent"));
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // frames a callback: about 21 ms
  wanted.callback = &SdlAudioBackend::Callback;
  SDL_AudioSpec got{};
  // The rate may differ from the one asked for: the mixer resamples to whatever the device takes.
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend(48000));
  // SDL hands this pointer back to Callback, so the object must stay at this address while the
  // device is open.
  wanted.userdata = b.get();
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Log::Info(Cat("sound: no sound device (", SDL_GetError(), "); the game is silent"));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // An SDL device opens paused, so no callback runs yet and the mixer can be replaced without the
  // lock.
  b->mixer_ = AudioMixer(got.freq);
  b->device_ = device;
  SDL_PauseAudioDevice(device, 0);
  Log::Info(Cat("sound: ", SDL_GetCurrentAudioDriver(), " at ", got.freq, " Hz"));
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Closing ends the callbacks, which use the mixer and the mutex that are destroyed after this
  // body.
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
  auto* b = static_cast<SdlAudioBackend*>(self);
  std::lock_guard<std::mutex> lock(b->mutex_);
  // A stereo frame is two four-byte floats, so 8192 bytes make 1024 frames.
  b->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioBackend::Start(VoiceId voice, AudioClipRef clip, float gain, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  mixer_.Start(voice, std::move(clip), gain, loop);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  mixer_.Stop(voice);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
  std::lock_guard<std::mutex> lock(mutex_);
  mixer_.SetGain(voice, gain);
}

void SdlAudioBackend::SetLoop(VoiceId voice, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  mixer_.SetLoop(voice, loop);
}

}  // namespace gv
