#pragma once

#include <array>
#include <span>

namespace gv {

// The pure rules of the result screen's two bars, kept apart from the components so they can be
// checked as tables.

// Where a won level stands in its mission: the mission's index, how many levels it shows, and the
// won level's 1-based place among them.
struct MissionBand {
  int mission = 0;
  int totalLevels = 0;
  int currentLevel = 0;
};

// The band of the won level by the stored global level number (before it advances) and the level
// index L: up to 6 mission 0 of 6 levels (L); 7-10 mission 1 of 4 (L - 6); 11-13 mission 2 of 3
// (L - 10); 14-20 mission 3 of 7 (L - 13); 21-25 mission 4 of 5 (L - 20); 26-30 mission 5 of 5
// (L - 25); 31-35 mission 6 of 5 (L - 30); 36 and on mission 6 of 6 (L).
MissionBand MissionBandOf(int globalLevel, int levelIndex);

// The fill of the progress bar, 0..1: (currentLevel - 1) / (totalLevels - 1), clamped. A mission
// of one level has nothing to divide: its only level, once won, fills the bar.
float ProgressFillTarget(int currentLevel, int totalLevels);

// The arrow whose marker shows once the fill has run: the won level's, or -1 when there is none
// (the mission's last level, or a place outside the row when the stored level and the global
// level are out of step).
int ProgressMarkerIndex(int currentLevel, int arrowCount);

// The multipliers of the five fields of the multiplier bar, left to right: the highest in the
// middle.
inline constexpr std::array<int, 5> kFieldMultipliers{2, 3, 5, 3, 2};
inline constexpr int kMaxMultiplierFields = static_cast<int>(kFieldMultipliers.size());

// The multiplier of a field, 0 for an index outside the five.
int FieldMultiplier(int index);

// The field whose centre is horizontally nearest to `x`; on equal distance the lower index; -1 for
// no fields.
int NearestField(std::span<const float> fieldCentres, float x);

// Whether a coin sound may play at game time `now` after the last one at `last` (seconds).
bool CoinSoundDue(float now, float last, float cooldown);

}  // namespace gv
