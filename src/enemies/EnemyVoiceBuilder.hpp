#pragma once

#include "enemies/content/EnemyVoicesDef.hpp"
#include "platform/audio/AudioClip.hpp"

namespace gv {

class EnemySounds;
class EnemyTauntManager;
class GameObject;

// Makes the voices of content/enemies/voices.json: its synthesised clips (registered in the clip
// library under their names, once per name), an enemy's voice and taunts, and the level's ambient
// voices object.
struct EnemyVoiceBuilder {
  // The clip of one recipe; the same samples on every call.
  static AudioClipRef Synthesise(const VoiceClipDef& clip);
  // Registers every clip of `voices` not yet in the library.
  static void RegisterClips(const EnemyVoicesDef& voices);
  // Two audio sources on `body` (voices, hits and deaths) and the lines, sounds and taunts.
  static void Wire(const EnemyVoicesDef& voices, GameObject* body, EnemySounds* sounds, EnemyTauntManager* taunts);
  // The hidden "VoiceOvers" object: AIVoiceOver and one child with an audio source per ambient voice.
  static GameObject* BuildVoiceOvers(const EnemyVoicesDef& voices);
};

}  // namespace gv
