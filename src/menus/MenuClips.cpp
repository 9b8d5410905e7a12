#include "menus/MenuClips.hpp"

#include <string>
#include <vector>

#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSynth.hpp"

namespace gv {
namespace {

using Wave = AudioSynth::Wave;

// A rising arpeggio of three notes over a bright chord: something new is yours.
AudioClipRef GunUnlocked() {
  AudioSynth s(0.9);
  const int notes[] = {67, 71, 74, 79};
  for (int i = 0; i < 4; ++i)
    s.Tone(i * 0.1, 0.5, AudioSynth::NoteHz(notes[i]), AudioSynth::NoteHz(notes[i]), Wave::Square, 0.3f,
           {0.004, 0.25, 0.08});
  s.Noise(0, 0.15, 6000, 0.2f, {0.001, 0.05, 0.03}, 401);
  return s.ToClip(MenuClips::kGunUnlocked, 0.7f);
}

// A quick upward sweep with a sparkle on top.
AudioClipRef RewardPopUp() {
  AudioSynth s(0.4);
  s.Tone(0, 0.25, 500, 1400, Wave::Triangle, 0.5f, {0.003, 0.12, 0.05});
  s.Tone(0.12, 0.25, 2100, 2100, Wave::Sine, 0.25f, {0.002, 0.08, 0.05});
  return s.ToClip(MenuClips::kRewardPopUp, 0.6f);
}

// The wheel's pegs clicking past the pointer, slowing down.
AudioClipRef SpinWheel() {
  AudioSynth s(1.6);
  double at = 0, gap = 0.05;
  for (int i = 0; at < 1.5; ++i) {
    s.Tone(at, 0.02, 1800, 1500, Wave::Square, 0.3f, {0.0005, 0.006, 0.004});
    s.Noise(at, 0.02, 5000, 0.2f, {0.0005, 0.005, 0.004}, 411 + static_cast<uint32_t>(i));
    at += gap;
    gap *= 1.08;
  }
  return s.ToClip(MenuClips::kSpinWheel, 0.5f);
}

// Two coin-like chimes.
AudioClipRef Claim() {
  AudioSynth s(0.5);
  s.Tone(0, 0.3, 1319, 1319, Wave::Sine, 0.5f, {0.002, 0.12, 0.05});
  s.Tone(0.08, 0.35, 1760, 1760, Wave::Sine, 0.5f, {0.002, 0.14, 0.05});
  return s.ToClip(MenuClips::kClaim, 0.6f);
}

// A metallic slide and click, a weapon taken off the rack.
AudioClipRef SelectWeapon() {
  AudioSynth s(0.25);
  s.Noise(0, 0.12, 3000, 0.4f, {0.002, 0.05, 0.02}, 421);
  s.Tone(0.1, 0.05, 900, 600, Wave::Square, 0.4f, {0.0005, 0.015, 0.01});
  return s.ToClip(MenuClips::kSelectWeapon, 0.6f);
}

}  // namespace

void MenuClips::Register() {
  const std::vector<std::string> names = AudioClips::Names();
  auto has = [&names](const char* name) {
    for (const std::string& n : names)
      if (n == name) return true;
    return false;
  };
  using Maker = AudioClipRef (*)();
  const std::pair<const char*, Maker> clips[] = {{kGunUnlocked, GunUnlocked},
                                                 {kRewardPopUp, RewardPopUp},
                                                 {kSpinWheel, SpinWheel},
                                                 {kClaim, Claim},
                                                 {kSelectWeapon, SelectWeapon}};
  for (const auto& [name, make] : clips)
    if (!has(name)) AudioClips::Register(make());
}

}  // namespace gv
