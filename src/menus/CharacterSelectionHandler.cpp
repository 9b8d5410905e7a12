/*
 * Runs the profile panel's selection, equipping, unlocking and upgrading. Start sets up the
 * entries from the store and then selects the equipped one. Selecting sets `selectedIndex`, which
 * the button operations act on; the entries themselves hold and store their statistics. An upgrade
 * goes through a rewarded ad and comes back in VideoReward.
 */
#include "menus/CharacterSelectionHandler.hpp"

#include <string>

#include "menus/CharacterControlledRotation.hpp"
#include "menus/CharacterUI.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UI.hpp"
#include "player/EquippedCharacter.hpp"
#include "progress/DataSaver.hpp"
#include "services/Controller.hpp"

namespace gv {

void CharacterSelectionHandler::Show(Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void CharacterSelectionHandler::Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

CharacterUI* CharacterSelectionHandler::Entry(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= characterUIs.size()) return nullptr;
  return characterUIs[static_cast<size_t>(index)].get();
}

const CharacterUI* CharacterSelectionHandler::ShownEntry() const { return started_ ? Entry(selectedIndex) : nullptr; }

int CharacterSelectionHandler::EquippedIndex() const { return EquippedCharacter(characterUIs.size()); }

void CharacterSelectionHandler::PlayClick() {
  if (!menuManagerScript) return;
  if (SettingsManager* settings = menuManagerScript->settingsManager.get()) settings->PlayButtonClick();
}

void CharacterSelectionHandler::Start() {
  menuManagerScript = MainMenuManagerScript::Instance();
  for (size_t i = 0; i < characterUIs.size(); ++i) {
    const int index = static_cast<int>(i);
    if (CharacterUI* entry = characterUIs[i].get()) entry->Setup(index, DataSaver::GetCharacterUnlock(index) == 1);
  }
  // Set after the entries have read their state and before the first selection. ShownEntry and
  // OpenProfile test it, so neither works with entries that are not set up.
  started_ = true;
  SelectCharacter(EquippedIndex());
}

void CharacterSelectionHandler::OpenProfile() {
  if (started_) SelectCharacter(EquippedIndex());
}

// An index outside the list, or an entry that is gone, leaves the panel as it was. The click also
// sounds when Start or OpenProfile selects, not just on a press.
void CharacterSelectionHandler::SelectCharacter(int index) {
  CharacterUI* shown = Entry(index);
  if (!shown) {
    Log::Warning(Cat("CharacterSelectionHandler: no character ", index, " among ", characterUIs.size()));
    return;
  }
  PlayClick();
  selectedIndex = index;
  for (const Handle<CharacterUI>& entry : characterUIs)
    if (entry) entry->Select(entry.get() == shown);
  const bool equipped = index == EquippedIndex();
  // Select is for a character that is owned but not equipped. Index 1 while not owned gets neither
  // select nor buy, just the coming-soon marker.
  Show(selectButton, shown->isUnlocked && !equipped);
  // The character still to come cannot be had yet, owned or not.
  Show(buyButton, !shown->isUnlocked && index != kComingSoonIndex);
  Show(ComingSoonButton.get(), index == kComingSoonIndex);
  shown->UpdateUI();
  if (CharacterNameText) CharacterNameText->text = shown->characterStats.characterName;
  // Reads `selectedIndex` to find the model, so it must come after the assignment above.
  if (characterControlledRotation) characterControlledRotation->UpdatePlayerReference();
}

void CharacterSelectionHandler::EquipCharacter() {
  CharacterUI* shown = Entry(selectedIndex);
  if (!shown) return;
  PlayClick();
  DataSaver::SelectedCharacter = selectedIndex;
  // The entry is now the equipped one, so upgrading opens to it: with a limit of 5, level 4 shows
  // the upgrade button and level 5 the maximum marker.
  Show(selectButton, false);
  Show(buyButton, false);
  const bool atLimit = shown->upgradeLevel >= shown->characterStats.MaxUpgradeLevel;
  Show(upgradeButton, shown->isUnlocked && !atLimit);
  Show(MaxUpgradedButton.get(), shown->isUnlocked && atLimit);
}

void CharacterSelectionHandler::UnlockCharacter() {
  CharacterUI* shown = Entry(selectedIndex);
  if (!shown) return;
  PlayClick();
  // Owning does not equip: the stored selection stays, and the player still has to press select.
  shown->Unlock();
}

void CharacterSelectionHandler::UpgradeCharacter() {
  const CharacterUI* shown = Entry(selectedIndex);
  if (!shown) return;
  // The reward goes to the character asked for, whatever is shown when it arrives.
  const int asked = selectedIndex;
  // The answer may come after the panel is gone, so the callback holds a handle and checks it. An
  // ad that is not granted changes nothing.
  Controller::RewardedVideo(
      [self = Handle<CharacterSelectionHandler>(this), asked](bool granted) {
        if (granted && self) self->VideoReward(asked);
      },
      "UpgradingCharacter" + shown->characterStats.characterName);
}

void CharacterSelectionHandler::VideoReward(int characterIndex) {
  CharacterUI* upgraded = Entry(characterIndex);
  if (!upgraded) return;
  PlayClick();
  upgraded->ApplyUpgrade(false);
  // ApplyUpgrade shows the upgraded entry's numbers and buttons; another entry shown since the ad
  // was asked for gets its own back.
  if (characterIndex != selectedIndex)
    if (CharacterUI* shown = Entry(selectedIndex)) shown->UpdateUI();
}

}  // namespace gv
