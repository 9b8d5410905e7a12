/*
 * Keeps one character's ownership, level and statistics and shows them on the shared panel. Setup
 * loads them from the store, while Unlock and ApplyUpgrade change the copies and write them back.
 * The texts, bars and buttons belong to the panel, so whichever entry updated last is the one seen
 * there.
 */
#include "menus/CharacterUI.hpp"

#include <algorithm>

#include "menus/CharacterSelectionHandler.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UITweens.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

// With a base of 60, a stored 0 gives 60 and a stored 70 stays 70.
int BaseIfUnset(int stored, int base) { return stored == 0 ? base : stored; }

// A value of 95 raised by 10 ends at 100, not 105.
int Raised(int value, int step) { return std::clamp(value + step, 0, CharacterStats::kMaxStatistic); }

void ShowNumber(Text* text, int value) {
  if (text) text->text = std::to_string(value);
}

void FillTo(Image* fill, int value) {
  if (!fill) return;
  // Picking another entry within the half second would otherwise leave two tweens driving the same
  // bar to different ends.
  Tween::KillByTarget(fill);
  // The cast comes before the division: 75 of 100 gives 0.75, where whole numbers would give 0.
  DOFillAmount(fill, static_cast<float>(value) / CharacterStats::kMaxStatistic, CharacterUI::kFillSeconds);
}

}  // namespace

CharacterSelectionHandler* CharacterUI::handler() const { return characterSelectionHandler.get(); }

void CharacterUI::Setup(int index, bool unlocked) {
  characterIndex = index;
  isUnlocked = unlocked;
  upgradeLevel = DataSaver::GetCharacterUpgradeLevel(index);
  currentHealth = BaseIfUnset(DataSaver::GetCharacterHealth(index), characterStats.baseHealth);
  currentStamina = BaseIfUnset(DataSaver::GetCharacterStamina(index), characterStats.baseStamina);
  currentSpeed = BaseIfUnset(DataSaver::GetCharacterSpeed(index), characterStats.baseSpeed);
  currentAccuracy = BaseIfUnset(DataSaver::GetCharacterAccuracy(index), characterStats.baseAccuracy);
  if (iconImage) iconImage->sprite = characterStats.characterIcon;
}

void CharacterUI::Select(bool selected) {
  CharacterSelectionHandler::Show(selectedImage.get(), selected);
  CharacterSelectionHandler::Show(character3D.get(), selected);
}

void CharacterUI::UpdateUI() {
  CharacterSelectionHandler* panel = handler();
  if (!panel) return;
  ShowNumber(panel->healthText, currentHealth);
  ShowNumber(panel->staminaText, currentStamina);
  ShowNumber(panel->speedText, currentSpeed);
  ShowNumber(panel->accuracyText, currentAccuracy);
  FillTo(panel->healthFill, currentHealth);
  FillTo(panel->staminaFill, currentStamina);
  FillTo(panel->speedFill, currentSpeed);
  FillTo(panel->accuracyFill, currentAccuracy);
  // Only the equipped character can be upgraded, up to its limit.
  const bool equipped = isUnlocked && characterIndex == panel->EquippedIndex();
  const bool atLimit = upgradeLevel >= characterStats.MaxUpgradeLevel;
  CharacterSelectionHandler::Show(panel->upgradeButton, equipped && !atLimit);
  CharacterSelectionHandler::Show(panel->MaxUpgradedButton.get(), equipped && atLimit);
}

void CharacterUI::Unlock() {
  // Ownership is set and stored before the panel is looked up, so it holds even when there is no
  // panel to refresh.
  isUnlocked = true;
  DataSaver::SetCharacterUnlock(characterIndex);
  CharacterSelectionHandler* panel = handler();
  if (!panel) return;
  CharacterSelectionHandler::Show(panel->MaxUpgradedButton.get(), false);
  CharacterSelectionHandler::Show(panel->buyButton, false);
  CharacterSelectionHandler::Show(panel->upgradeButton, false);
  CharacterSelectionHandler::Show(panel->selectButton, true);
}

void CharacterUI::ApplyUpgrade(bool /*save*/) {
  upgradeLevel += 1;
  currentHealth = Raised(currentHealth, kHealthStep);
  currentStamina = Raised(currentStamina, kStaminaStep);
  currentSpeed = Raised(currentSpeed, kSpeedStep);
  currentAccuracy = Raised(currentAccuracy, kAccuracyStep);
  // The new totals are stored, not the steps, so the next Setup reads them back as they are. The
  // display is refreshed last, from the raised values.
  DataSaver::SetCharacterUpgradeLevel(characterIndex, upgradeLevel);
  DataSaver::SetCharacterHealth(characterIndex, currentHealth);
  DataSaver::SetCharacterStamina(characterIndex, currentStamina);
  DataSaver::SetCharacterSpeed(characterIndex, currentSpeed);
  DataSaver::SetCharacterAccuracy(characterIndex, currentAccuracy);
  UpdateUI();
}

}  // namespace gv
