/*
 * Two stateless decisions: which weapon slot parts to show, and whether the next defeat ends the
 * last fight.
 */
#include "level/CoverRules.hpp"

namespace gv {

WeaponSlotLook WeaponSlotVisibility(bool hasBothGuns, int secondWeaponSlot) {
  if (!hasBothGuns) return {};
  if (secondWeaponSlot == 1) return {true, false};
  if (secondWeaponSlot == 0) return {true, true};
  return {};
}

bool IsFinalEnemyAtLastFightingStop(int maxEnemiesToDefeat, int currentDefeatedEnemies, int stopIndex,
                                    int stopCount, bool lastStopIsCutscene) {
  // Indices start at 0: of six stops the last fighting one is 5, or 4 with a closing cut-scene.
  const int lastFighting = stopCount - (lastStopIsCutscene ? 2 : 1);
  return maxEnemiesToDefeat - currentDefeatedEnemies == 1 && stopIndex == lastFighting;
}

}  // namespace gv
