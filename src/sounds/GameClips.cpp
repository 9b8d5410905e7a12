#include "sounds/GameClips.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSynth.hpp"

namespace gv {
namespace {

using Wave = AudioSynth::Wave;
using Envelope = AudioSynth::Envelope;

AudioClipRef Click() {
  AudioSynth s(0.06);
  s.Tone(0, 0.06, 1600, 1200, Wave::Square, 0.5f, {0.001, 0.012, 0.005});
  s.Tone(0, 0.03, 3200, 3200, Wave::Sine, 0.2f, {0.001, 0.006, 0.005});
  return s.ToClip(GameClips::kClick, 0.6f);
}

// A gunshot: a bright crack, a duller body and a falling thump, each decaying at its own pace.
AudioClipRef Shot(const char* name, double seconds, double crackDecay, double bodyCutoff, double bodyDecay,
                  double thumpHz, double thumpDecay, uint32_t seed) {
  AudioSynth s(seconds);
  s.Noise(0, seconds, 6000, 1.0f, {0.0005, crackDecay, 0.01}, seed);
  s.Noise(0, seconds, bodyCutoff, 0.7f, {0.001, bodyDecay, 0.02}, seed + 1);
  s.Tone(0, seconds, thumpHz, thumpHz * 0.35, Wave::Sine, 0.8f, {0.001, thumpDecay, 0.02});
  return s.ToClip(name, 0.9f);
}

AudioClipRef Explosion() {
  AudioSynth s(2.0);
  s.Noise(0, 2.0, 900, 1.0f, {0.005, 0.45, 0.1}, 31);
  s.Noise(0, 2.0, 200, 1.0f, {0.01, 0.8, 0.2}, 32);
  s.Tone(0, 2.0, 60, 25, Wave::Sine, 0.8f, {0.005, 0.5, 0.2});
  return s.ToClip(GameClips::kExplosion, 0.95f);
}

// A boot on gravel: a short low thump under a burst of crunch, pitched per foot.
AudioClipRef Footstep(const char* name, double thumpHz, uint32_t seed) {
  AudioSynth s(0.18);
  s.Tone(0, 0.1, thumpHz, thumpHz * 0.6, Wave::Sine, 0.6f, {0.002, 0.04, 0.02});
  s.Noise(0.005, 0.15, 2500, 0.5f, {0.002, 0.05, 0.03}, seed);
  return s.ToClip(name, 0.55f);
}

// A landing after a vault: a heavier thump and a rattle of gear.
AudioClipRef Jump() {
  AudioSynth s(0.4);
  s.Tone(0, 0.25, 90, 50, Wave::Sine, 0.8f, {0.003, 0.1, 0.05});
  s.Noise(0.02, 0.3, 3500, 0.4f, {0.005, 0.12, 0.05}, 41);
  return s.ToClip(GameClips::kJump, 0.7f);
}

// A slide over dirt: a long scrape that fades out.
AudioClipRef Slide() {
  AudioSynth s(1.0);
  s.Noise(0, 1.0, 1800, 0.8f, {0.05, 0.7, 0.2}, 51);
  return s.ToClip(GameClips::kSlide, 0.6f);
}

// A reload: the magazine's clicks out and in, `clicks` metallic ticks spread over `seconds`.
AudioClipRef Reload(const char* name, double seconds, int clicks, double pitchHz, uint32_t seed) {
  AudioSynth s(seconds);
  for (int i = 0; i < clicks; ++i) {
    const double at = (seconds - 0.08) * i / std::max(1, clicks - 1);
    s.Noise(at, 0.05, 5000, 0.6f, {0.0005, 0.015, 0.01}, seed + static_cast<uint32_t>(i));
    s.Tone(at, 0.04, pitchHz, pitchHz * 0.8, Wave::Square, 0.3f, {0.0005, 0.01, 0.01});
  }
  return s.ToClip(name, 0.6f);
}

// A rocket leaving the tube: a sharp pop, then a hiss that fades as it flies off.
AudioClipRef RocketLaunch() {
  AudioSynth s(1.2);
  s.Noise(0, 0.2, 3000, 1.0f, {0.001, 0.06, 0.03}, 71);
  s.Noise(0.02, 1.15, 7000, 0.5f, {0.05, 0.9, 0.2}, 72);
  s.Tone(0, 0.3, 180, 60, Wave::Sine, 0.7f, {0.002, 0.12, 0.05});
  return s.ToClip(GameClips::kRocketLaunch, 0.9f);
}

// Something brittle giving way: a bright crack, a clatter of bits and a dull knock under them.
AudioClipRef Break() {
  AudioSynth s(0.7);
  s.Noise(0, 0.12, 7000, 1.0f, {0.0005, 0.03, 0.02}, 111);
  for (int i = 0; i < 5; ++i)
    s.Noise(0.06 + 0.1 * i, 0.08, 4000, 0.5f - 0.08f * i, {0.001, 0.02, 0.02}, 112 + static_cast<uint32_t>(i));
  s.Tone(0, 0.2, 220, 90, Wave::Triangle, 0.5f, {0.001, 0.06, 0.03});
  return s.ToClip(GameClips::kBreak, 0.75f);
}

// A short line of notes, each `step` seconds after the last and ringing for `ring` seconds: the
// rising fanfare of a won level, the falling one of a lost level.
AudioClipRef Jingle(const char* name, std::initializer_list<int> notes, double step, double ring, Wave wave) {
  const double seconds = step * static_cast<double>(notes.size() - 1) + ring;
  AudioSynth s(seconds);
  double at = 0;
  for (int note : notes) {
    const double hz = AudioSynth::NoteHz(note);
    s.Tone(at, ring, hz, hz, wave, 0.5f, {0.005, ring * 0.6, 0.05});
    s.Tone(at, ring, hz * 2, hz * 2, Wave::Sine, 0.15f, {0.005, ring * 0.4, 0.05});
    at += step;
  }
  return s.ToClip(name, 0.7f);
}

// The tick of a counter running up, and the brighter ring of a coin.
AudioClipRef Tick(const char* name, double hz, double seconds) {
  AudioSynth s(seconds);
  s.Tone(0, seconds, hz, hz, Wave::Sine, 0.6f, {0.001, seconds * 0.5, 0.01});
  s.Tone(0, seconds, hz * 1.5, hz * 1.5, Wave::Triangle, 0.25f, {0.001, seconds * 0.3, 0.01});
  return s.ToClip(name, 0.6f);
}

// A loop of four chords, `beatsPerChord` beats each: a bass note on every beat, an arpeggio of the
// chord in eighth notes, and with `drums` a kick on the beat and a hat between beats.
struct Song {
  const char* name;
  double bpm;
  int beatsPerChord;
  std::array<std::array<int, 3>, 4> chords;  // MIDI notes, lowest first
  Wave lead;
  bool drums;
};

AudioClipRef Music(const Song& song) {
  const double beat = 60.0 / song.bpm;
  const int beats = 4 * song.beatsPerChord;
  AudioSynth s(beats * beat);
  for (int b = 0; b < beats; ++b) {
    const auto& chord = song.chords[b / song.beatsPerChord];
    const double at = b * beat;
    s.Tone(at, beat * 0.95, AudioSynth::NoteHz(chord[0] - 12), AudioSynth::NoteHz(chord[0] - 12),
           Wave::Triangle, 0.5f, {0.005, beat, 0.03});
    for (int half = 0; half < 2; ++half) {
      const double hz = AudioSynth::NoteHz(chord[(2 * b + half) % 3] + 12);
      s.Tone(at + half * beat / 2, beat * 0.45, hz, hz, song.lead, 0.12f, {0.005, beat / 3, 0.02});
    }
    if (song.drums) {
      s.Tone(at, 0.15, 120, 45, Wave::Sine, 0.7f, {0.001, 0.06, 0.02});
      s.Noise(at + beat / 2, 0.05, 8000, 0.15f, {0.0005, 0.012, 0.01}, 100 + static_cast<uint32_t>(b));
    }
  }
  return s.ToClip(song.name, 0.7f);
}

// A spoken line, as a radio voice might sound from afar: one buzzing syllable per entry (its
// pitch in Hz at the start and end, and its length), each with a breath of noise on its onset.
struct Syllable {
  double fromHz, toHz, seconds;
};

AudioClipRef Voice(const char* name, std::initializer_list<Syllable> syllables, uint32_t seed) {
  double seconds = 0.1;
  for (const Syllable& syllable : syllables) seconds += syllable.seconds + 0.06;
  AudioSynth s(seconds);
  double at = 0.05;
  uint32_t n = 0;
  for (const Syllable& syllable : syllables) {
    const Envelope shape{0.02, syllable.seconds * 0.8, 0.04};
    s.Tone(at, syllable.seconds, syllable.fromHz, syllable.toHz, Wave::Saw, 0.35f, shape);
    s.Tone(at, syllable.seconds, syllable.fromHz * 3, syllable.toHz * 3, Wave::Sine, 0.15f, shape);
    s.Noise(at, 0.04, 4000, 0.2f, {0.002, 0.015, 0.01}, seed + n++);
    at += syllable.seconds + 0.06;
  }
  return s.ToClip(name, 0.7f);
}

// A round striking a practice target: a hollow knock of the board, pitched per clip.
AudioClipRef Knock(const char* name, double hz, uint32_t seed) {
  AudioSynth s(0.25);
  s.Tone(0, 0.2, hz, hz * 0.8, Wave::Triangle, 0.7f, {0.001, 0.05, 0.03});
  s.Noise(0, 0.08, 3000, 0.4f, {0.001, 0.02, 0.02}, seed);
  return s.ToClip(name, 0.7f);
}

}  // namespace

std::vector<AudioClipRef> GameClips::Make() {
  // A minor, F, C, G: calm. D minor, B flat, C, A: driving. E minor, C, D, B: tense.
  const Song title{kTitleMusic, 90, 3, {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}}, Wave::Sine,
                   false};
  const Song gameplay1{kGameplayMusic1, 120, 4, {{{50, 53, 57}, {46, 50, 53}, {48, 52, 55}, {45, 49, 52}}},
                       Wave::Square, true};
  const Song gameplay2{kGameplayMusic2, 150, 4, {{{52, 55, 59}, {48, 52, 55}, {50, 54, 57}, {47, 51, 54}}},
                       Wave::Saw, true};
  return {
      Click(),
      Shot(kRifleShot, 0.35, 0.03, 1200, 0.1, 140, 0.06, 11),
      Shot(kShotgunShot, 0.6, 0.05, 700, 0.2, 110, 0.12, 21),
      Explosion(),
      Music(title),
      Music(gameplay1),
      Music(gameplay2),
      Footstep(kFootstep1, 110, 61),
      Footstep(kFootstep2, 95, 62),
      Footstep(kFootstep3, 125, 63),
      Jump(),
      Slide(),
      Reload(kRifleReload, 0.9, 3, 900, 81),
      Reload(kShotgunReload, 1.6, 5, 600, 91),
      RocketLaunch(),
      Reload(kLauncherReload, 1.2, 2, 400, 101),
      Jingle(kVictory, {60, 64, 67, 72, 76}, 0.12, 0.6, Wave::Square),
      Jingle(kDefeat, {64, 60, 57, 52}, 0.25, 0.8, Wave::Triangle),
      Tick(kCountTick, 1800, 0.05),
      Tick(kCoin, 2600, 0.15),
      // "Good shooting", "Now try a grenade", "Take up the launcher": three, four and five syllables.
      Voice(kTutorialVoice1, {{140, 150, 0.18}, {160, 130, 0.22}, {130, 110, 0.3}}, 111),
      Voice(kTutorialVoice2, {{150, 170, 0.15}, {120, 120, 0.12}, {170, 150, 0.2}, {140, 100, 0.35}}, 121),
      Voice(kTutorialVoice3, {{130, 130, 0.12}, {150, 140, 0.16}, {110, 120, 0.14}, {160, 170, 0.2}, {140, 95, 0.4}},
            131),
      Knock(kTargetHit1, 320, 141),
      Knock(kTargetHit2, 280, 142),
      Knock(kTargetHit3, 360, 143),
      Break(),
      Shot(kMountedGunShot1, 0.28, 0.02, 900, 0.07, 95, 0.05, 151),
      Shot(kMountedGunShot2, 0.3, 0.025, 800, 0.08, 85, 0.06, 161),
      Shot(kMountedGunShot3, 0.26, 0.018, 1000, 0.065, 105, 0.045, 171),
  };
}

void GameClips::Register() {
  static bool made = false;
  if (made) return;
  made = true;
  const std::vector<std::string> names = AudioClips::Names();
  for (AudioClipRef& clip : Make())
    if (std::find(names.begin(), names.end(), clip->name) == names.end()) AudioClips::Register(std::move(clip));
}

AudioClipRef GameClips::Get(std::string_view name) {
  Register();
  return AudioClips::Get(name);
}

std::vector<std::string> GameClips::Names() {
  Register();
  return AudioClips::Names();
}

}  // namespace gv
