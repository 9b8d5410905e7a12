#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class AudioSource;
class EnemyAI;

// An enemy's voice: lines by kind, each kind with its own cool-down (game time) and chance, hit
// grunts at most one per hitSoundCooldown, death cries and the voices of its taunts. Chances are
// drawn from the game's random stream.
class EnemySounds : public Behaviour {
 public:
  enum class VoiceType { Idle = 0, Shocked = 1, Alert = 2, Combat = 3 };

  struct VoiceLineData {
    VoiceType voiceType = VoiceType::Idle;
    std::vector<AudioClipRef> voiceClips;
    float cooldown = 5;          // seconds of game time between two lines of the kind
    float playProbability = 1;   // 0..1 per ask; the Shocked line ignores it
  };
  struct TauntAudioData {
    std::string tauntName;  // a taunt's name
    AudioClipRef tauntVoiceClip;
  };

  static constexpr float kNever = -std::numeric_limits<float>::infinity();

  Handle<AudioSource> voicesAudioSource;
  Handle<AudioSource> hitAndDeathAudioSource;
  Handle<EnemyAI> enemyAI;
  std::vector<VoiceLineData> voiceLineSettings;
  std::map<VoiceType, float> lastPlayTimes;  // game time each listed kind last sounded
  std::vector<TauntAudioData> tauntVoiceMappings;
  std::vector<AudioClipRef> hitSounds;
  float hitSoundCooldown = 0.5f;  // seconds of game time
  std::vector<AudioClipRef> deathSounds;
  float lastHitSoundTime = kNever;

  void PlayVoiceLine(VoiceType type);
  void PlayHitSound();
  void PlayDeathSound();
  void PlayTauntVoiceLine(const std::string& tauntName);

 protected:
  void Awake() override;

 private:
  static const AudioClipRef& Pick(const std::vector<AudioClipRef>& clips);
  static void PlayOn(AudioSource* source, const AudioClipRef& clip);
};

}  // namespace gv
