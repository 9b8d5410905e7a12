#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "platform/ui/Rect.hpp"

namespace gv {

class GameObject;

// What a player sees of a level on the screen, read from the active UI objects alone: buttons
// that can be pressed, the crosshair, the enemy markers, the health and ammunition numbers.
// Points and rects are screen pixels, (0, 0) at the bottom left. It never asks a game object
// for anything a player could not read off the screen.
class PlayerView {
 public:
  struct Marker {
    Vector2 centre;
    bool hurt = false;  // its health bar is shown: the enemy has been hit
    bool vehicle = false;  // the large square marker of an enemy vehicle
  };

  // A button that is shown and can be pressed.
  std::optional<Rect> aimButton, continueButton, reviveButton, failRestartButton;
  std::optional<Rect> slotButton[2];
  std::optional<Rect> grenadeButton;
  // The final cut scene's action (after the ending line, or the chest's own button) and the
  // briefcase screen's claim, and the weapon pop-up's claim and equip at global level 6.
  std::optional<Rect> lastCutsceneButton, openChestBoxButton, claimButton, claimAndEquipButton;
  std::optional<Vector2> crosshair;  // its centre, while shown
  std::vector<Marker> markers;
  int health = -1;                   // the health number, -1 while not shown
  int ammo[2] = {-1, -1};            // each slot's rounds, -1 while not shown
  int selectedSlot = -1;             // the highlighted slot, -1 when none
  bool launcher = false;             // the launcher's rounds are shown: it is in the hands
  int launcherAmmo = -1;
  int grenades = -1;                 // the grenade button's count, 0 while it offers an ad, -1 while not shown
  bool hitMarker = false;            // the crosshair's hit marker pulses
  bool reloading = false;            // the reload ring or text is shown
  // The consumables: a button while it can be pressed (the airstrike's lock and cool-down ring
  // cover it), and the number on its count badge, -1 while the badge is not shown.
  std::optional<Rect> medkitButton, airstrikeButton;
  int medkits = -1, airstrikes = -1;
  bool airstrikeLesson = false;      // the airstrike lesson's panel is up
  // [SECTION] Start-up and the training range
  std::optional<Rect> acceptButton;  // the privacy notice's accept button
  bool grenadeLesson = false;        // the training range's grenade panel is shown
  bool trainingRange = false;        // a level's HUD without its level number: the targets have no markers

  // Reads the screen of this frame.
  void Refresh();

 private:
  enum Name {
    kAimButton, kContinue, kRevive, kFailRestart, kSlot1, kSlot2, kHighlighter1, kHighlighter2,
    kCrosshair, kHitEffect, kMarkers, kHealth, kRifleAmmo, kShotgunAmmo, kLauncherAmmo, kReloadRing, kReloadText,
    kGrenadeButton, kGrenadeCount, kGrenadeAdIcon,
    kMedkitButton, kMedkitCount, kAirstrikeButton, kAirstrikeCount, kAirstrikeLock, kAirstrikeRing, kAirstrikeLesson,
    kAccept, kGrenadeLesson, kLevelNumber, 
    kLastCutsceneButton, kOpenChestBox, kClaim, kClaimAndEquip, kNameCount
  };
  static const char* const kNames[kNameCount];

  // Finds the named objects again after a scene load or when one is missing (at most twice a
  // second: the search walks every object).
  void FindObjects();
  // Lists the objects of each watched name, in creation order.
  void IndexNames();
  GameObject* Shown(Name name) const;
  std::optional<Rect> Pressable(Name name) const;
  int Number(Name name) const;
  void ReadMarkers();
  void ReadConsumables();

  Handle<GameObject> objects_[kNameCount];
  std::vector<Handle<GameObject>> named_[kNameCount];
  uint64_t indexedAt_ = 0;  // the world's creation stamp when named_ was made
  int lastSceneCount_ = -1;
  std::string lastScenes_;
  float nextSearch_ = 0;  // unscaled seconds
};

}  // namespace gv
