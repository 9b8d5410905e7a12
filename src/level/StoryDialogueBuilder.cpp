/*
 * Attaches a typewriter component to each cut-scene panel and fills in what it needs. Build
 * registers the synthesised clips, calls BuildBox once per panel for the parts both boxes share,
 * then adds the lines and the end action that differ. Authored objects are found by name through
 * the ObjectIndex. A box whose panel is missing is left out, and the other is still built.
 */
#include "level/StoryDialogueBuilder.hpp"

#include <string>

#include "level/GameplayHandler.hpp"
#include "level/StoryClips.hpp"
#include "level/TypewriterEffect.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

// The two name bar looks and the two name colours, authored once for both boxes.
constexpr const char* kNameBarLooks[] = {"NameBarLookAlly", "NameBarLookEnemy"};
constexpr const char* kNameColors[] = {"NameColorAlly", "NameColorEnemy"};

// The box passes the clip to PlayOneShot, so the source gets none of its own and must not start by
// itself.
AudioSource* QuietSource(const std::string& name) {
  auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
  source->playOnAwake = false;
  return source;
}

// The order of the two name arrays matters: ChangeCharacterImage uses a speaker's nameBarLook and
// nameColor as indexes into these lists, so with both objects present 0 is the ally's and 1 the
// enemy's.
void WireLooks(TypewriterEffect& box, const ObjectIndex& ui) {
  for (const char* look : kNameBarLooks)
    if (const Image* image = ui.Component<Image>(look)) box.IngameCutsceneNameBarSprites.push_back(SpriteLook::Of(*image));
  for (const char* colour : kNameColors)
    if (const Text* text = ui.Component<Text>(colour)) box.NameTextColors.push_back(text->color);
}

TypewriterEffect* BuildBox(GameObject* panel, const std::string& prefix, GameplayHandler& h, const ObjectIndex& ui,
                           const DialogueDef& dialogue) {
  // The null result makes Build skip this box's wiring. The log key holds the prefix, so each box
  // is reported on its own.
  if (!panel) {
    Log::Once(Cat("StoryDialogueBuilder.panel.", prefix),
              Cat("StoryDialogueBuilder: the layout has no panel for the ", prefix, " dialogue; it is not shown"));
    return nullptr;
  }
  auto* box = panel->AddComponent<TypewriterEffect>();
  box->gameplayHandler = &h;
  box->uiText = ui.Component<Text>(prefix + "DialogueText");
  box->IngameCutscenePlayer = ui.Get(prefix + "PortraitPlayer");
  box->IngameCutsceneGeneral = ui.Get(prefix + "PortraitGeneral");
  box->IngameCutsceneEnemy = ui.Get(prefix + "PortraitEnemy");
  box->IngameCutsceneNameBarImage = ui.Component<Image>(prefix + "NameBar");
  box->IngameCutsceneCharacterName = ui.Component<Text>(prefix + "SpeakerName");
  box->speakers = dialogue.speakers;
  WireLooks(*box, ui);
  box->tickSound = QuietSource(prefix + "DialogueTick");
  box->tickSoundClip = GameClips::Get(StoryClips::kTypingTick);
  return box;
}

}  // namespace

void StoryDialogueBuilder::Build(GameplayHandler& h, const ObjectIndex& ui, const DialogueDef& dialogue) {
  // Must come first, since BuildBox and the loop below look the clips up by name.
  StoryClips::Register();
  if (TypewriterEffect* opening = BuildBox(h.StartingCutScenePanel, "Opening", h, ui, dialogue)) {
    opening->levelsStrings = dialogue.opening.levelsStrings;
    opening->startingLines = dialogue.opening.lines;
    opening->PlayEnding.AddListener([box = Handle<TypewriterEffect>(opening)] {
      if (box) box->StartingCSEnding();
    });
  }
  if (TypewriterEffect* ending = BuildBox(h.EndingCutScenePanel, "Ending", h, ui, dialogue)) {
    ending->levelsStrings = dialogue.ending.levelsStrings;
    ending->endingLines = dialogue.ending.lines;
    // Each lookup result is pushed unchecked: a row's voiceOver is an index into this list, and
    // leaving an entry out would shift those after it.
    for (const std::string& clip : dialogue.ending.endingAudioVoiceOverClips)
      ending->endingAudioVoiceOverClips.push_back(GameClips::Get(clip));
    ending->hasEndingAudioVoiceOver = !ending->endingAudioVoiceOverClips.empty();
    if (ending->hasEndingAudioVoiceOver) ending->endingAudioVoiceOver = QuietSource("EndingVoiceOver");
    ending->PlayEnding.AddListener([box = Handle<TypewriterEffect>(ending)] {
      if (box) box->EndingCSEnding();
    });
  }
}

}  // namespace gv
