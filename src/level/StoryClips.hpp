#pragma once

#include <string>
#include <vector>

namespace gv {

// The story dialogue's own sounds, synthesised and added to the clip library: the typewriter's
// tick and the three voice-overs of the final cut scenes' lines. A voice-over is a radio message
// as the soldier hears it: a squelch of static, a run of spoken syllables (pitched tones gliding
// like speech, each recipe with its own rhythm and voice) and the click of the key released.
struct StoryClips {
  static constexpr const char* kTypingTick = "story_typing_tick";
  static constexpr const char* kVoiceOver1 = "story_voiceover_1";
  static constexpr const char* kVoiceOver2 = "story_voiceover_2";
  static constexpr const char* kVoiceOver3 = "story_voiceover_3";

  static std::vector<std::string> Names();  // the four above, in that order
  // Makes and registers them unless the library has them already. Deterministic.
  static void Register();
};

}  // namespace gv
