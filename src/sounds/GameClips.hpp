#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace gv {

// The sounds the game makes for itself, short synthesised waveforms registered in the clip
// library under these names. The game looks clips up through Get and Names here, which register
// them on first use, so a builder or a content check never finds the library without them. The music clips are loops: every note ends inside the clip, so
// the end joins the start without a click.
struct GameClips {
  static constexpr const char* kClick = "click";
  static constexpr const char* kRifleShot = "rifle_shot";
  static constexpr const char* kShotgunShot = "shotgun_shot";
  static constexpr const char* kExplosion = "explosion";
  static constexpr const char* kTitleMusic = "music_title";
  static constexpr const char* kGameplayMusic1 = "music_gameplay1";
  static constexpr const char* kGameplayMusic2 = "music_gameplay2";
  static constexpr const char* kFootstep1 = "footstep1";
  static constexpr const char* kFootstep2 = "footstep2";
  static constexpr const char* kFootstep3 = "footstep3";
  static constexpr const char* kJump = "jump";
  static constexpr const char* kSlide = "slide";
  static constexpr const char* kRifleReload = "rifle_reload";
  static constexpr const char* kShotgunReload = "shotgun_reload";
  static constexpr const char* kRocketLaunch = "rocket_launch";
  static constexpr const char* kLauncherReload = "launcher_reload";
  static constexpr const char* kVictory = "victory";
  static constexpr const char* kDefeat = "defeat";
  static constexpr const char* kCountTick = "count_tick";
  static constexpr const char* kCoin = "coin";
  // The instructor's three lines of the training range, and the knocks of its practice targets.
  static constexpr const char* kTutorialVoice1 = "tutorial_voice1";
  static constexpr const char* kTutorialVoice2 = "tutorial_voice2";
  static constexpr const char* kTutorialVoice3 = "tutorial_voice3";
  static constexpr const char* kTargetHit1 = "target_hit1";
  static constexpr const char* kTargetHit2 = "target_hit2";
  static constexpr const char* kTargetHit3 = "target_hit3";
  static constexpr const char* kBreak = "break";
  // A heavy mounted gun's rounds, three in turn so a long burst does not drone.
  static constexpr const char* kMountedGunShot1 = "mounted_gun_shot1";
  static constexpr const char* kMountedGunShot2 = "mounted_gun_shot2";
  static constexpr const char* kMountedGunShot3 = "mounted_gun_shot3";

  // All of them, in the order above. Deterministic: the same samples on every call.
  static std::vector<AudioClipRef> Make();
  // Makes them once per process and registers each one the library does not have yet: a clip
  // registered under one of these names before is kept, it was chosen on purpose.
  static void Register();
  // The library's clip of that name (null, logged once, when there is none) and its sorted
  // names, the game's own sounds registered first.
  static AudioClipRef Get(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace gv
