#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "level/IngameThings.hpp"

namespace gv {

// One row of a dialogue box's table: at this level index the box types levelsStrings[string],
// spoken by `speaker`, one letter every `typingSpeed` seconds.
struct StoryLineDef {
  int levelIndex = 0;
  int string = 0;  // index into the box's levelsStrings
  IngameThings speaker = IngameThings::Player;
  float typingSpeed = 0.05f;         // seconds between two letters
  std::optional<float> endingDelay;  // seconds after the last letter; absent keeps the box's own
  std::optional<int> voiceOver;      // index into the box's endingAudioVoiceOverClips
};

// One dialogue box: the opening cut scene's or the final cut scene's.
struct DialogueBoxDef {
  std::vector<std::string> levelsStrings;  // a backslash followed by n is typed as a line break
  std::vector<StoryLineDef> lines;
  std::vector<std::string> endingAudioVoiceOverClips;  // clip names of the clip library
};

// How a speaker is shown: the name on the name bar, the bar's look and the name's colour (indices
// into the layout's two looks and two colours).
struct SpeakerDef {
  std::string name;
  int nameBarLook = 0;
  int nameColor = 0;
};

// The story dialogue (content/story/dialogue.json).
struct DialogueDef {
  std::array<SpeakerDef, 3> speakers;  // by IngameThings
  DialogueBoxDef opening, ending;
};

}  // namespace gv
