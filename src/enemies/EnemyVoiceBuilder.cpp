/*
 * Synthesises voice clips from recipes and fits them to enemies and to the level's ambient voices
 * object. Wire and BuildVoiceOvers both register the clips first, because everything after that
 * finds them in the library by name. The set of names already made is shared by all calls, so a
 * second enemy reuses the first one's clips.
 */
#include "enemies/EnemyVoiceBuilder.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "enemies/AIVoiceOver.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyTauntManager.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSynth.hpp"
#include "platform/core/GameObject.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

constexpr float kPeak = 0.7f;

std::vector<AudioClipRef> Clips(const std::vector<std::string>& names) {
  std::vector<AudioClipRef> out;
  // A name without a clip is dropped, so the result can be shorter than `names`; order and repeats
  // are kept.
  for (const std::string& name : names)
    if (AudioClipRef clip = GameClips::Get(name)) out.push_back(std::move(clip));
  return out;
}

AudioSource* AddSource(GameObject* body, float volume) {
  auto* source = body->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->volume = volume;
  return source;
}

}  // namespace

// A voiced syllable is a saw tone (the vocal buzz) with a sine an octave and a fifth up (a vowel's
// brightness) and low-passed noise (breath); each gliding over the syllable and fading at its ends.
AudioClipRef EnemyVoiceBuilder::Synthesise(const VoiceClipDef& clip) {
  // The latest end counts, so syllables may overlap or come in any order: one at 0 lasting 0.2 and
  // one at 0.25 lasting 0.3 give 0.55, plus the 0.02 tail.
  double end = 0;
  for (const VoiceSyllableDef& s : clip.syllables) end = std::max(end, double(s.at) + s.length);
  AudioSynth synth(end + 0.02);
  // Each noisy syllable takes the next seed, so breaths differ within a clip yet repeat on every
  // call: seed 7 gives 7, 8, 9.
  uint32_t seed = clip.seed;
  for (const VoiceSyllableDef& s : clip.syllables) {
    const AudioSynth::Envelope env{0.015, s.length * 0.8, 0.04};
    // A pitch of 120 gliding from 1 to 0.8 runs the saw from 120 to 96 and the sine from 360 to
    // 288.
    const double from = clip.pitch * s.from, to = clip.pitch * s.to;
    synth.Tone(s.at, s.length, from, to, AudioSynth::Wave::Saw, 0.5f, env);
    synth.Tone(s.at, s.length, from * 3, to * 3, AudioSynth::Wave::Sine, 0.25f, env);
    if (clip.rasp > 0) synth.Noise(s.at, s.length, 1800 + clip.pitch * 4, clip.rasp, env, seed++);
  }
  synth.Normalise(kPeak);
  return AudioClip::FromSamples(clip.name, synth.Take(), AudioSynth::kFrequency);
}

void EnemyVoiceBuilder::RegisterClips(const EnemyVoicesDef& voices) {
  // Only the name is compared: a later recipe under a name already made is skipped, even if its
  // syllables differ.
  static std::set<std::string> made;
  for (const VoiceClipDef& clip : voices.clips)
    if (made.insert(clip.name).second) AudioClips::Register(Synthesise(clip));
}

// Meant for one call per enemy: another would add two more sources and append the voice lines and
// taunts again. Either component may be null and is then left out.
void EnemyVoiceBuilder::Wire(const EnemyVoicesDef& voices, GameObject* body, EnemySounds* sounds,
                             EnemyTauntManager* taunts) {
  RegisterClips(voices);
  if (sounds) {
    sounds->voicesAudioSource = AddSource(body, voices.voiceVolume);
    sounds->hitAndDeathAudioSource = AddSource(body, voices.voiceVolume);
    for (const VoiceLineDef& line : voices.voiceLines)
      sounds->voiceLineSettings.push_back({line.voiceType, Clips(line.clips), line.cooldown, line.playProbability});
    sounds->hitSounds = Clips(voices.hitSounds);
    sounds->hitSoundCooldown = voices.hitSoundCooldown;
    sounds->deathSounds = Clips(voices.deathSounds);
    // The taunt's name is the key shared with the manager's list below, so both must come from the
    // same definition.
    for (const TauntDef& taunt : voices.taunts) sounds->tauntVoiceMappings.push_back({taunt.name, GameClips::Get(taunt.clip)});
  }
  if (taunts) {
    for (const TauntDef& taunt : voices.taunts) taunts->taunts.push_back({taunt.name, taunt.duration});
    taunts->tauntProbability = voices.tauntProbability;
    taunts->tauntLayerIndex = voices.tauntLayerIndex;
  }
}

GameObject* EnemyVoiceBuilder::BuildVoiceOvers(const EnemyVoicesDef& voices) {
  RegisterClips(voices);
  GameObject* root = GameObject::Create("VoiceOvers", nullptr, false);
  root->AddComponent<AIVoiceOver>();
  for (const std::string& name : voices.ambientVoices) {
    GameObject* child = GameObject::Create(name, root->transform());
    auto* source = child->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = GameClips::Get(name);
    source->volume = voices.voiceVolume;
  }
  return root;
}

}  // namespace gv
