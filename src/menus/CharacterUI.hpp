#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "player/content/CharacterStats.hpp"

namespace gv {

class CharacterSelectionHandler;
class Image;

// One entry of the profile panel's character list: the character's fixed data, and its state as
// the store holds it (ownership, upgrade level, the four statistics). The entry's copies are read
// when the panel starts and kept in step by the panel's operations, which store every change at once.
class CharacterUI : public Behaviour {
 public:
  Handle<CharacterSelectionHandler> characterSelectionHandler;
  CharacterStats characterStats;
  Handle<Image> iconImage;
  Handle<GameObject> selectedImage;  // the entry's highlight while it is shown
  int characterIndex = 0;            // in the list = in the store
  Handle<GameObject> character3D;    // the character's model in the showcase
  int currentHealth = 0, currentStamina = 0, currentSpeed = 0, currentAccuracy = 0;  // 0..100
  int upgradeLevel = 0;
  bool isUnlocked = false;

  // What one upgrade adds to each statistic (each result is kept within 0..100).
  static constexpr int kHealthStep = 10, kStaminaStep = 5, kSpeedStep = 3, kAccuracyStep = 4;
  static constexpr float kFillSeconds = 0.5f;

  // Reads the entry's state from the store: a stored statistic of 0 means never upgraded, so the
  // character's base value applies.
  void Setup(int index, bool unlocked);
  // Shows or hides the entry's highlight and its model.
  void Select(bool selected);
  // The panel's texts, bars and upgrade buttons for this entry.
  void UpdateUI();
  // Owned from now on (free), with the select button shown.
  void Unlock();
  // One upgrade level: +10 health, +5 stamina, +3 speed, +4 accuracy, clamped to 100, all stored at
  // once whatever `save` says. It does not look at MaxUpgradeLevel: the panel hides its button there.
  void ApplyUpgrade(bool save);

 private:
  CharacterSelectionHandler* handler() const;
};

}  // namespace gv
