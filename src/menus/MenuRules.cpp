/*
 * Stateless arithmetic for the menu, where inputs that cannot form a ratio get a fixed answer
 * instead of a division by zero.
 */
#include "menus/MenuRules.hpp"

#include <algorithm>

namespace gv {

float PanelScaleForScreen(float width, float height, float referenceWidth, float referenceHeight, float minScale,
                          float maxScale) {
  float scale = 1;
  if (width > 0 && referenceWidth > 0 && referenceHeight > 0)
    scale = (height / width) / (referenceHeight / referenceWidth);
  return std::clamp(scale, minScale, maxScale);
}

int MissionIndexForGlobalLevel(int globalLevel) {
  constexpr int kFirstLevelOfMission[] = {7, 11, 14, 21, 26, 31};  // missions 1 to 6
  // Counts the thresholds reached: level 12 passes 7 and 11, giving 2. The table must stay
  // ascending.
  int index = 0;
  for (int first : kFirstLevelOfMission)
    if (globalLevel >= first) ++index;
  return index;
}

float AchievementFill(int progress, int target) {
  if (target <= 0) return 0;
  return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

}  // namespace gv
