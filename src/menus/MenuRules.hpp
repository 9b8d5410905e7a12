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

}  // namespace gv
