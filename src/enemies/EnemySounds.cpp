/*
 * Picks and plays an enemy's sounds, dropping requests that come too soon, fail their chance or
 * have no clip. Voice lines and taunts share one audio source, hit and death sounds another.
 */
#include "enemies/EnemySounds.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "platform/math/Random.hpp"

namespace gv {

// Every listed kind starts ready: a new enemy may speak at once.
void EnemySounds::Awake() {
  for (const VoiceLineData& line : voiceLineSettings) lastPlayTimes.emplace(line.voiceType, kNever);
}

void EnemySounds::PlayVoiceLine(VoiceType type) {
  const VoiceLineData* line = nullptr;
  // The first entry of a kind is used; later duplicates are ignored.
  for (const VoiceLineData& entry : voiceLineSettings) {
    if (entry.voiceType == type) {
      line = &entry;
      break;
    }
  }
  if (!line || line->voiceClips.empty()) return;
  // A failed draw returns before the time is stored, so it does not start the cool-down.
  if (type != VoiceType::Shocked && Random::value() > line->playProbability) return;
  const float now = Time::time();
  // Also covers a kind added to the settings after Awake has run.
  auto last = lastPlayTimes.try_emplace(type, kNever).first;
  if (now - last->second < line->cooldown) return;
  PlayOn(voicesAudioSource, Pick(line->voiceClips));
  last->second = now;
}

void EnemySounds::PlayHitSound() {
  if (hitSounds.empty()) return;
  const float now = Time::time();
  // With the default 0.5, a hit sound at 10.0 silences a hit at 10.3, and one at 10.5 sounds
  // again.
  if (now - lastHitSoundTime < hitSoundCooldown) return;
  PlayOn(hitAndDeathAudioSource, Pick(hitSounds));
  lastHitSoundTime = now;
}

void EnemySounds::PlayDeathSound() {
  if (deathSounds.empty()) return;
  PlayOn(hitAndDeathAudioSource, Pick(deathSounds));
}

void EnemySounds::PlayTauntVoiceLine(const std::string& tauntName) {
  for (const TauntAudioData& mapping : tauntVoiceMappings) {
    if (mapping.tauntName != tauntName || !mapping.tauntVoiceClip) continue;
    PlayOn(voicesAudioSource, mapping.tauntVoiceClip);
    return;
  }
}

// The list must not be empty, as there would be no valid index to return; the callers check this
// first.
const AudioClipRef& EnemySounds::Pick(const std::vector<AudioClipRef>& clips) {
  return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void EnemySounds::PlayOn(AudioSource* source, const AudioClipRef& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace gv
