#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enemies/EnemySounds.hpp"

namespace gv {

// One synthesised voice clip: a rough voiced sound of a few syllables, each a gliding tone with
// its overtone and a breath of noise.
struct VoiceSyllableDef {
  float at = 0;          // seconds from the clip's start
  float length = 0.2f;   // seconds
  float from = 1, to = 1;  // pitch at the start and the end, times the clip's pitch
};
struct VoiceClipDef {
  std::string name;   // the clip's name in the clip library
  float pitch = 160;  // Hz
  float rasp = 0.3f;  // 0..1: the noise beside the tone
  uint32_t seed = 1;
  std::vector<VoiceSyllableDef> syllables;
};
struct VoiceLineDef {
  EnemySounds::VoiceType voiceType = EnemySounds::VoiceType::Idle;
  std::vector<std::string> clips;
  float cooldown = 5;
  float playProbability = 1;
};
struct TauntDef {
  std::string name;   // the animation trigger
  float duration = 2;  // seconds
  std::string clip;
};

// content/enemies/voices.json: the enemies' voices and taunts and the levels' ambient voices.
struct EnemyVoicesDef {
  std::vector<VoiceClipDef> clips;
  std::vector<VoiceLineDef> voiceLines;
  std::vector<std::string> hitSounds;
  float hitSoundCooldown = 0.5f;
  std::vector<std::string> deathSounds;
  std::vector<TauntDef> taunts;
  float tauntProbability = 0.5f;
  int tauntLayerIndex = 2;
  float voiceVolume = 1;
  std::vector<std::string> ambientVoices;  // one child of the level's VoiceOvers each
};

}  // namespace gv
