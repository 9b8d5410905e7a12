#include "level/TypewriterEffect.hpp"

#include <algorithm>

#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

// Authored lines write a line break as the two characters backslash and n.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The bytes of the UTF-8 character that starts at text[i], so that a letter is never shown half.
size_t LetterLength(const std::string& text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  return std::min(length, text.size() - i);
}

}  // namespace

void TypewriterEffect::Awake() {
  if (!gameplayHandler) gameplayHandler = GameplayHandler::instance;
  const GameplayHandler* gh = gameplayHandler;
  const bool testing = gh && gh->testingPurpose && gh->testingPurpose->isTesting;
  currentLevelIndex = testing ? gh->testingPurpose->TestingLevelIndex : static_cast<int>(DataSaver::currentLevel);
  RegisterMethod("WaitHere", [this] { WaitHere(); });
  RegisterMethod("ok", [this] { ok(); });
}

// [SECTION] Activation: the line of this level

void TypewriterEffect::OnEnable() {
  if (!uiText) return;
  uiText->text.clear();
  const GameplayHandler* gh = gameplayHandler;
  const LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  if (level && level->hasStartingCutscene) {
    textToType = SelectStartingString();
  } else {
    textToType = SelectEndingString();
    EndingVoiceoverToPlay = SelectEndingVoiceOver();
  }
  if (typing_) StopCoroutine(typing_);
  typing_ = StartCoroutine(TypeText());
}

const StoryLineDef* TypewriterEffect::RowOf(const std::vector<StoryLineDef>& rows) const {
  auto it = std::find_if(rows.begin(), rows.end(),
                         [this](const StoryLineDef& row) { return row.levelIndex == currentLevelIndex; });
  return it == rows.end() ? nullptr : &*it;
}

// A level without a line gets the empty text and keeps the speaker it had.
std::string TypewriterEffect::LineOf(const StoryLineDef* row) {
  if (!row) {
    ChangeCharacterImage(static_cast<int>(ingameThings));
    return {};
  }
  ingameThings = row->speaker;
  ChangeCharacterImage(static_cast<int>(ingameThings));
  if (row->string < 0 || static_cast<size_t>(row->string) >= levelsStrings.size()) {
    Log::Once(Cat("TypewriterEffect.line.", row->levelIndex),
              Cat("TypewriterEffect '", name(), "': level index ", row->levelIndex, " asks for line ", row->string,
                  " of ", levelsStrings.size(), "; nothing is typed"));
    return {};
  }
  return levelsStrings[static_cast<size_t>(row->string)];
}

std::string TypewriterEffect::SelectStartingString() {
  const StoryLineDef* row = RowOf(startingLines);
  if (row) {
    typingSpeed = row->typingSpeed;
    if (row->endingDelay) endingDelay = *row->endingDelay;
  }
  return LineOf(row);
}

std::string TypewriterEffect::SelectEndingString() {
  const StoryLineDef* row = RowOf(endingLines);
  if (row) {
    typingSpeed = row->typingSpeed;
    if (row->endingDelay) endingDelay = *row->endingDelay;
  }
  return LineOf(row);
}

AudioClipRef TypewriterEffect::SelectEndingVoiceOver() {
  const StoryLineDef* row = RowOf(endingLines);
  if (!row || !row->voiceOver) return nullptr;
  const auto clip = static_cast<size_t>(*row->voiceOver);
  return clip < endingAudioVoiceOverClips.size() ? endingAudioVoiceOverClips[clip] : nullptr;
}

// [SECTION] Typing

// The waits are taken from the speeds as they are now, at activation.
Routine TypewriterEffect::TypeText() { return TypeWith(startingDelay, typingSpeed, endingDelay); }

Routine TypewriterEffect::TypeWith(float startWait, float typingWait, float endWait) {
  co_await wait(startWait);
  textToType = WithLineBreaks(textToType);
  if (hasEndingAudioVoiceOver && EndingVoiceoverToPlay && endingAudioVoiceOver && DataSaver::Sounds >= kSoundGate)
    endingAudioVoiceOver->PlayOneShot(EndingVoiceoverToPlay);
  if (!textToType.empty())
    Trace::Record({{"kind", "dialogue"}, {"level", currentLevelIndex}, {"speaker", NameOf(ingameThings)}});
  for (size_t i = 0; i < textToType.size();) {
    const size_t length = LetterLength(textToType, i);
    currentText.append(textToType, i, length);
    i += length;
    if (uiText) uiText->text = currentText;
    PlayTypingSound();
    co_await wait(typingWait);
  }
  co_await wait(endWait);
  PlayEnding.Invoke();
}

// Gated like the game's other effects: a player who turned the sounds off hears no ticks.
void TypewriterEffect::PlayTypingSound() {
  if (tickSound && tickSoundClip && DataSaver::Sounds >= kSoundGate) tickSound->PlayOneShot(tickSoundClip);
}

// [SECTION] The speaker

void TypewriterEffect::ChangeCharacterImage(int speaker) {
  if (speaker < 0 || speaker > static_cast<int>(IngameThings::Enemy)) return;
  const SpeakerDef& look = speakers[static_cast<size_t>(speaker)];
  const auto bar = static_cast<size_t>(look.nameBarLook);
  if (IngameCutsceneNameBarImage && bar < IngameCutsceneNameBarSprites.size())
    IngameCutsceneNameBarSprites[bar].ApplyTo(*IngameCutsceneNameBarImage);
  if (IngameCutsceneCharacterName) {
    IngameCutsceneCharacterName->text = look.name;
    const auto colour = static_cast<size_t>(look.nameColor);
    if (colour < NameTextColors.size()) IngameCutsceneCharacterName->color = NameTextColors[colour];
  }
  DisableAllImages();
  const Handle<GameObject>* portraits[] = {&IngameCutscenePlayer, &IngameCutsceneGeneral, &IngameCutsceneEnemy};
  SetActive(*portraits[speaker], true);
}

void TypewriterEffect::DisableAllImages() {
  for (const Handle<GameObject>* portrait : {&IngameCutscenePlayer, &IngameCutsceneGeneral, &IngameCutsceneEnemy})
    SetActive(*portrait, false);
}

// [SECTION] End actions

void TypewriterEffect::StartingCSEnding() {
  GameplayHandler* gh = gameplayHandler;
  if (gh && gh->currentLevelObject) gh->currentLevelObject->NoCutsceneScenario();
}

void TypewriterEffect::EndingCSEnding() { Invoke("WaitHere", kWaitHereSeconds); }

// The refusal button is offered only where the final action asks for an ad. Like the action
// panel's ad look and its ad request, it goes by the stored global level: the list holds global
// level numbers.
void TypewriterEffect::WaitHere() {
  GameplayHandler* gh = gameplayHandler;
  if (!gh) return;
  SetActive(gh->EndingCutScenePanel, false);
  SetActive(gh->LastCutsceneButton, true);
  const std::vector<int>& adLevels = gh->levelsToShowVideoRewardOnCutscene;
  if (std::find(adLevels.begin(), adLevels.end(), static_cast<int>(DataSaver::GlobalLevels)) != adLevels.end())
    Invoke("ok", kOkSeconds);
}

void TypewriterEffect::ok() {
  GameplayHandler* gh = gameplayHandler;
  if (gh) SetActive(gh->LastCutsceneButtonMissOut, true);
}

}  // namespace gv
