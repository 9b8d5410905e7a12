#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Button;
class CharacterControlledRotation;
class CharacterUI;
class Image;
class MainMenuManagerScript;
class Text;

// The profile panel: the character list, the statistics of the entry shown as numbers and bars,
// and its buttons: select (equip an owned character), buy (a free unlock), upgrade (one level per
// rewarded ad, only for the equipped character, up to its MaxUpgradeLevel) and the markers for the
// maximum level and the character still to come (index 1). It sits on the panel, so it starts the
// first time the panel opens.
class CharacterSelectionHandler : public Behaviour {
 public:
  static constexpr int kComingSoonIndex = 1;

  Handle<Text> CharacterNameText, healthText, staminaText, speedText, accuracyText;
  Handle<Image> healthFill, staminaFill, speedFill, accuracyFill;
  Handle<Button> selectButton, buyButton, upgradeButton;
  Handle<GameObject> MaxUpgradedButton, ComingSoonButton;
  std::vector<Handle<CharacterUI>> characterUIs;  // index = character index
  Handle<CharacterControlledRotation> characterControlledRotation;
  int selectedIndex = 0;  // the entry shown
  Handle<MainMenuManagerScript> menuManagerScript;

  // The list entries' buttons.
  void SelectCharacter(int index);
  // The select button: the entry shown becomes the stored SelectedCharacter.
  void EquipCharacter();
  // The buy button: the entry shown is owned from now on; unlocking has no price.
  void UnlockCharacter();
  // The upgrade button: a rewarded ad ("UpgradingCharacter" + the name); its reward is VideoReward.
  void UpgradeCharacter();
  // The way into the panel: shows the equipped character again (nothing before the panel started).
  void OpenProfile();
  // A granted upgrade ad. It upgrades `characterIndex`, the character shown when the ad was asked
  // for (the player may pick another entry while the ad plays), then refreshes what is shown.
  void VideoReward(int characterIndex);

  // The entry shown, null before the panel started or when the list is empty.
  const CharacterUI* ShownEntry() const;
  bool started() const { return started_; }
  // The equipped character's index (the stored SelectedCharacter, bounds-checked).
  int EquippedIndex() const;

  // Shows or hides a button's object (null-safe).
  static void Show(Button* button, bool shown);
  static void Show(GameObject* object, bool shown);

 protected:
  void Start() override;

 private:
  CharacterUI* Entry(int index) const;
  void PlayClick();
  bool started_ = false;
};

}  // namespace gv
