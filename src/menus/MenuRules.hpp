#pragma once

namespace gv {

// The menu's rules, as pure functions of their inputs.

// Whether a level index read from the save names a level of the catalogue (`levelCount` levels).
inline bool StoredLevelInCatalogue(int levelIndex, int levelCount) {
  return levelIndex >= 0 && levelIndex < levelCount;
}

// The scale that fits a panel authored for a reference portrait screen onto a screen of another
// shape: the ratio of the screens' height-to-width, held within [minScale, maxScale]. A screen
// without a width takes the reference scale, 1, within the bounds.
float PanelScaleForScreen(float width, float height, float referenceWidth, float referenceHeight, float minScale,
                          float maxScale);

// The mission that holds the next level to play: its index in the campaign's seven missions for
// the stored global level (0-6: 0, 7-10: 1, 11-13: 2, 14-20: 3, 21-25: 4, 26-30: 5, 31 and above: 6).
int MissionIndexForGlobalLevel(int globalLevel);

// The achievements' progress bar: progress over target within [0, 1]; a target of 0 or less (never
// loaded: content refuses it) reads as an empty bar.
float AchievementFill(int progress, int target);

}  // namespace gv
