#pragma once

#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/core/World.hpp"

namespace gv {

// The voices of the world: which sounds play, from when, until when, and how loud. Time is the
// unscaled clock (sounds go on while the game is paused), so a clip of 0.5 s plays for 0.5 s of
// real time with any backend, and headless runs keep the same timing as the desktop.
// The backend is process-wide (the sound device); the voices belong to the world.
class AudioSystem final : public WorldModule {
 public:
  static AudioSystem& Get();  // the current world's
  // Install it before the first sound: a voice is stopped on whichever backend is installed then.
  // The caller keeps ownership; null restores the silent backend.
  static void SetBackend(AudioBackend* backend);
  static AudioBackend& backend();

  ~AudioSystem() override;

  // Starts `clip` at `volume` (0..1). Returns 0 for no clip.
  VoiceId Play(AudioClipRef clip, float volume, bool loop);
  void Stop(VoiceId voice);
  bool IsPlaying(VoiceId voice) const;
  void SetVolume(VoiceId voice, float volume);
  // Ending a loop lets the voice finish the pass it is in.
  void SetLoop(VoiceId voice, bool loop);
  int playingCount() const;

  // Ends the voices whose time is up and applies a changed listener volume.
  void OnLateUpdate() override;

 private:
  struct Voice {
    VoiceId id;
    AudioClipRef clip;
    double start;  // unscaled seconds
    double end;    // unscaled seconds; ignored while looping
    bool loop;
    float volume;  // 0..1
    float gain;    // what the backend was last told
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  bool Ended(const Voice& voice, double now) const;
  static float Gain(float volume);

  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
};

}  // namespace gv
