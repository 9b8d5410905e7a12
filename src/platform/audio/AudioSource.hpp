#pragma once

#include <functional>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/core/Behaviour.hpp"

namespace gv {

// A sound source on an object: one clip of its own (Play, Stop) and any number of one-shots on top.
// It plays only while active and enabled: becoming inactive stops it, and becoming active again
// plays its clip when `playOnAwake` is set. `isPlaying()` is true while its clip or a one-shot
// still sounds: for the clip's length on real time, or for as long as a looping clip plays.
// Every sound that starts is traced as {"kind":"sound","source":OBJECT NAME}.
class AudioSource : public Behaviour {
 public:
  AudioClipRef clip;
  float volume = 1.0f;  // 0..1, times the listener's volume
  bool loop = false;
  bool playOnAwake = true;

  // Plays `clip` from its start (again, if it was playing).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays `oneShot` once at `volumeScale` times the source's volume, over whatever is playing.
  void PlayOneShot(AudioClipRef oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;

  // Told of every clip an active source is asked to play, whether or not a voice sounds (a muted
  // game still shows its subtitles). One listener; main thread.
  inline static std::function<void(const AudioClip&)> onClipStarted;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Hands changes of `volume` and `loop` to the voice that is playing.
  void Update() override;

 private:
  void TraceSound() const;
  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
};

}  // namespace gv
