#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/IngameThings.hpp"
#include "level/content/DialogueDef.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/UIEvent.hpp"
#include "rewards/SpriteLook.hpp"

namespace gv {

class AudioSource;
class GameplayHandler;
class Image;
class Text;

// The story dialogue box of a cut-scene panel. Each time its panel is shown it picks the line of
// the level being played (the opening line when the level object opens with a cut scene, the
// ending line otherwise), shows the speaker's portrait and name bar, waits `startingDelay`, types
// the line letter by letter with a tick, waits `endingDelay` and runs `PlayEnding`. The opening
// box's end action starts the level (StartingCSEnding); the ending box's brings up the final
// action button (EndingCSEnding).
//
// Traced as {"kind":"dialogue","level":L,"speaker":"General"} when a line starts typing.
class TypewriterEffect : public Behaviour {
 public:
  // [SECTION] Authored
  Handle<Text> uiText;
  std::vector<std::string> levelsStrings;  // this box's six story lines
  std::vector<StoryLineDef> startingLines;  // the opening rows, by level index
  std::vector<StoryLineDef> endingLines;    // the ending rows, by level index
  std::array<SpeakerDef, 3> speakers;       // name, name bar look and name colour, by IngameThings
  float typingSpeed = 0.05f;  // seconds between two letters (overwritten per level)
  float startingDelay = 1;    // seconds before the first letter
  float endingDelay = 2;      // seconds after the last letter before the end actions
  Handle<AudioSource> tickSound;
  AudioClipRef tickSoundClip;
  UIEvent<> PlayEnding;
  Handle<GameplayHandler> gameplayHandler;
  bool hasEndingAudioVoiceOver = false;
  Handle<AudioSource> endingAudioVoiceOver;
  std::vector<AudioClipRef> endingAudioVoiceOverClips;
  IngameThings ingameThings = IngameThings::Player;
  Handle<GameObject> IngameCutscenePlayer, IngameCutsceneGeneral, IngameCutsceneEnemy;
  Handle<Image> IngameCutsceneNameBarImage;
  std::vector<SpriteLook> IngameCutsceneNameBarSprites;  // two looks
  std::vector<Color> NameTextColors;                     // two colours
  Handle<Text> IngameCutsceneCharacterName;

  // [SECTION] State
  std::string currentText;  // letters typed so far; kept between two activations of the box
  int currentLevelIndex = 0;
  std::string textToType;
  AudioClipRef EndingVoiceoverToPlay;

  // [SECTION] Operations
  std::string SelectStartingString();
  std::string SelectEndingString();
  AudioClipRef SelectEndingVoiceOver();
  Routine TypeText();
  void PlayTypingSound();
  void ChangeCharacterImage(int ingameThings);
  void DisableAllImages();
  void StartingCSEnding();
  void EndingCSEnding();
  void WaitHere();
  void ok();

  static constexpr double kWaitHereSeconds = 0.5;  // from the ending line's end to the action button
  static constexpr double kOkSeconds = 3;          // from the action button to the refusal button
  static constexpr float kSoundGate = 0.1f;        // the stored Sounds volume the tick and voice-over need

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  const StoryLineDef* RowOf(const std::vector<StoryLineDef>& rows) const;
  std::string LineOf(const StoryLineDef* row);
  Routine TypeWith(float startWait, float typingWait, float endWait);

  RoutineId typing_;
};

}  // namespace gv
