/*
 * Tests the arithmetic behind the two reward bars without building a scene. MissionBandOf turns a
 * global level and a level index into a mission, its length and the position inside it. That
 * position and length feed the fill target and the marker index. The rest covers the multiplier of
 * a field and the search for the field nearest to the arrow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rewards/RewardBarRules.hpp"

namespace gv {
namespace {

TEST(RewardBarRules, TheMissionBandsFillTargetsAndMarkerOfTheWonLevel) {
  struct Row {
    int global, levelIndex;
    int mission, totalLevels, currentLevel;
    float fill;
    int marker;  // -1: none
  };
  // The fill is (currentLevel - 1) / (totalLevels - 1), clamped to 0..1. Level 9 with index 3
  // falls in mission 1, which starts at level 7, so its position is 3 - 6 = -3 and the negative
  // fill becomes 0. At global level 44 the index counts as the position itself: (9 - 1) / (6 - 1)
  // = 1.6 becomes 1.
  const Row rows[] = {
      {12, 12, 2, 3, 2, 0.5f, 1},
      {7, 7, 1, 4, 1, 0.0f, 0},
      {20, 20, 3, 7, 7, 1.0f, -1},  // the mission's last level: no marker
      {40, 5, 6, 6, 5, 0.8f, 4},
      {1, 1, 0, 6, 1, 0.0f, 0},
      {6, 6, 0, 6, 6, 1.0f, -1},
      {13, 13, 2, 3, 3, 1.0f, -1},
      {21, 21, 4, 5, 1, 0.0f, 0},
      {30, 30, 5, 5, 5, 1.0f, -1},
      {35, 35, 6, 5, 5, 1.0f, -1},
      {44, 9, 6, 6, 9, 1.0f, -1},  // after the wrap a level index past the six icons fills the bar
      {9, 3, 1, 4, -3, 0.0f, -1},  // stored index out of step with the global level: clamped, no marker
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "global " << r.global << " index " << r.levelIndex);
    const MissionBand band = MissionBandOf(r.global, r.levelIndex);
    EXPECT_EQ(band.mission, r.mission);
    EXPECT_EQ(band.totalLevels, r.totalLevels);
    EXPECT_EQ(band.currentLevel, r.currentLevel);
    EXPECT_FLOAT_EQ(ProgressFillTarget(band.currentLevel, band.totalLevels), r.fill);
    EXPECT_EQ(ProgressMarkerIndex(band.currentLevel, band.totalLevels), r.marker);
  }
}

TEST(RewardBarRules, AMissionOfOneLevelIsFullWithoutDividingByZero) {
  // With one level the divisor totalLevels - 1 is 0, and with none it is negative; both count as a
  // full bar without a marker.
  EXPECT_FLOAT_EQ(ProgressFillTarget(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(ProgressFillTarget(1, 0), 1.0f);
  EXPECT_EQ(ProgressMarkerIndex(1, 1), -1);
  EXPECT_EQ(ProgressMarkerIndex(1, 0), -1);
}

TEST(RewardBarRules, FieldMultipliersAndTheNearestField) {
  // Indices just outside the five fields give 0 rather than the value of the nearest end.
  const std::vector<int> multipliers = {FieldMultiplier(-1), FieldMultiplier(0), FieldMultiplier(1), FieldMultiplier(2),
                                        FieldMultiplier(3), FieldMultiplier(4), FieldMultiplier(5)};
  EXPECT_EQ(multipliers, (std::vector<int>{0, 2, 3, 5, 3, 2, 0}));

  const std::vector<float> centres = {55, 165, 275, 385, 495};
  struct Row {
    float x;
    int field;
  };
  // Positions beyond the outer centres go to the end fields. 110.5 is 55.5 from the first centre
  // and 54.5 from the second, so field 1 wins.
  for (const Row& r : {Row{-100, 0}, Row{110, 0}, Row{110.5f, 1}, Row{275, 2}, Row{440, 3}, Row{900, 4}})
    EXPECT_EQ(NearestField(centres, r.x), r.field) << "x " << r.x;  // 110 and 440 are ties: the lower index
  // Without fields there is no valid index, so the result must be checked before it is used to
  // index anything.
  EXPECT_EQ(NearestField({}, 0), -1);
}

}  // namespace
}  // namespace gv
