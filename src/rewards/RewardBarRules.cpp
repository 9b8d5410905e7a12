/*
 * Pure arithmetic for the result screen's bars; no call leaves state behind for the next.
 * MissionBandOf gives the place and total that ProgressFillTarget divides.
 */
#include "rewards/RewardBarRules.hpp"

#include <algorithm>
#include <cmath>

namespace gv {

MissionBand MissionBandOf(int globalLevel, int levelIndex) {
  const int L = levelIndex;
  // The bounds rise, so each test needs just its upper limit: global level 8 with index 8 gives
  // {1, 4, 2}.
  if (globalLevel <= 6) return {0, 6, L};
  if (globalLevel <= 10) return {1, 4, L - 6};
  if (globalLevel <= 13) return {2, 3, L - 10};
  if (globalLevel <= 20) return {3, 7, L - 13};
  if (globalLevel <= 25) return {4, 5, L - 20};
  if (globalLevel <= 30) return {5, 5, L - 25};
  if (globalLevel <= 35) return {6, 5, L - 30};
  return {6, 6, L};
}

float ProgressFillTarget(int currentLevel, int totalLevels) {
  if (totalLevels <= 1) return 1;
  // Cast before dividing, as integers would drop the fraction: level 3 of 5 gives 2 / 4 = 0.5.
  const float t = static_cast<float>(currentLevel - 1) / static_cast<float>(totalLevels - 1);
  return std::clamp(t, 0.0f, 1.0f);
}

int ProgressMarkerIndex(int currentLevel, int arrowCount) {
  if (arrowCount <= 0 || currentLevel >= arrowCount || currentLevel < 1) return -1;
  return currentLevel - 1;
}

int FieldMultiplier(int index) {
  if (index < 0 || index >= kMaxMultiplierFields) return 0;
  return kFieldMultipliers[static_cast<size_t>(index)];
}

int NearestField(std::span<const float> fieldCentres, float x) {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < fieldCentres.size(); ++i) {
    const float d = std::fabs(fieldCentres[i] - x);
    // The first centre is taken at whatever distance; the strict comparison then keeps the lower
    // index on a tie.
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

bool CoinSoundDue(float now, float last, float cooldown) { return now - last >= cooldown; }

}  // namespace gv
