#pragma once

namespace gv {

// Rules of the level object, as pure functions of their inputs.

// What the HUD's weapon slots show at the level start.
struct WeaponSlotLook {
  bool slotFrames = false;        // both slot frames
  bool rewardedAdButton = false;  // unlock the second slot by watching an ad
};

// Levels without both guns show no slots; with both guns, stored SecondWeaponSlot 1 (unlocked)
// shows the frames, 0 shows them with the unlock button, and any other value shows neither.
WeaponSlotLook WeaponSlotVisibility(bool hasBothGuns, int secondWeaponSlot);

// True exactly when one defeat is missing at the current stop and it is the last stop that
// fights: the last one, or the one before it when the last is the final cut-scene stop.
bool IsFinalEnemyAtLastFightingStop(int maxEnemiesToDefeat, int currentDefeatedEnemies, int stopIndex,
                                    int stopCount, bool lastStopIsCutscene);

}  // namespace gv
