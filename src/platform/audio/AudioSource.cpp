/*
 * Plays sounds for one object through the shared AudioSystem, keeping only voice ids. Play owns a
 * single main voice that Update keeps in step with volume and loop, while PlayOneShot adds
 * overlapping voices that are left alone until they end or Stop cuts them.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>

#include "platform/audio/AudioSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"

namespace gv {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Once(Cat("AudioSource.Play.inactive.", name()),
              Cat("AudioSource on '", name(), "': Play() on an inactive or disabled source is ignored"));
    return;
  }
  if (clip && onClipStarted) onClipStarted(*clip);
  AudioSystem& audio = AudioSystem::Get();
  // Replaces the main voice, so calling Play again restarts the sound instead of layering it;
  // one-shots keep sounding.
  audio.Stop(voice_);
  voice_ = audio.Play(clip, volume, loop);
  if (voice_) TraceSound();
}

void AudioSource::Stop() {
  AudioSystem& audio = AudioSystem::Get();
  audio.Stop(voice_);
  voice_ = 0;
  for (VoiceId v : oneShots_) audio.Stop(v);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClipRef oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  if (onClipStarted) onClipStarted(*oneShot);
  AudioSystem& audio = AudioSystem::Get();
  // Drops the ids of finished one-shots first, so the list does not grow with every shot fired.
  std::erase_if(oneShots_, [&](VoiceId v) { return !audio.IsPlaying(v); });
  // The gain is fixed here: volume 0.5 with scale 0.5 starts at 0.25, and later changes to volume
  // do not reach it.
  if (VoiceId v = audio.Play(std::move(oneShot), volume * volumeScale, false)) {
    oneShots_.push_back(v);
    TraceSound();
  }
}

// By the source's object, which scene builders name after the field that holds the source.
void AudioSource::TraceSound() const {
  // Every shot and footstep plays a sound: build the record only when a trace is being written.
  if (Trace::enabled()) Trace::Record({{"kind", "sound"}, {"source", name()}});
}

bool AudioSource::isPlaying() const {
  const AudioSystem& audio = AudioSystem::Get();
  if (voice_ && audio.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](VoiceId v) { return audio.IsPlaying(v); });
}

// Runs on every enable, so hiding and showing the object starts the clip again.
void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (!voice_) return;
  AudioSystem& audio = AudioSystem::Get();
  audio.SetVolume(voice_, volume);
  audio.SetLoop(voice_, loop);
}

}  // namespace gv
