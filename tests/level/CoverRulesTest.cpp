/*
 * Runs two level rules as tables of plain values, with no scene: which weapon-slot parts show, and
 * whether the next defeat ends the level's fighting.
 */
#include <gtest/gtest.h>

#include "level/CoverRules.hpp"

namespace gv {
namespace {

TEST(CoverRules, WeaponSlotsByBothGunsAndTheStoredSecondSlot) {
  struct Row {
    bool hasBothGuns;
    int secondWeaponSlot;
    bool frames, adButton;
  };
  // With both guns, stored values 1 and 0 show the frames and 0 adds the ad button; 2 and -1 show
  // nothing.
  const Row rows[] = {{false, 0, false, false}, {false, 1, false, false}, {true, 1, true, false},
                      {true, 0, true, true},    {true, 2, false, false},  {true, -1, false, false}};
  for (const Row& r : rows) {
    const WeaponSlotLook look = WeaponSlotVisibility(r.hasBothGuns, r.secondWeaponSlot);
    EXPECT_EQ(look.slotFrames, r.frames) << r.hasBothGuns << " " << r.secondWeaponSlot;
    EXPECT_EQ(look.rewardedAdButton, r.adButton) << r.hasBothGuns << " " << r.secondWeaponSlot;
  }
}

TEST(CoverRules, TheFinalEnemyIsTheLastMissingDefeatAtTheLastFightingStop) {
  struct Row {
    int max, defeated, index, count;
    bool lastIsCutscene, expected;
  };
  // In the first row the last of 4 stops is a cutscene, so index 2 is the last fighting stop, and
  // 2 - 1 leaves one defeat missing.
  const Row rows[] = {
      {2, 1, 2, 4, true, true},   {2, 1, 3, 4, true, false}, {2, 1, 3, 4, false, true},
      {2, 1, 2, 4, false, false}, {2, 0, 2, 4, true, false}, {3, 2, 0, 1, false, true},
      {2, 2, 3, 4, false, false},  // already cleared
  };
  for (const Row& r : rows)
    EXPECT_EQ(IsFinalEnemyAtLastFightingStop(r.max, r.defeated, r.index, r.count, r.lastIsCutscene),
              r.expected)
        << r.max << " " << r.defeated << " " << r.index << " " << r.count << " " << r.lastIsCutscene;
}

}  // namespace
}  // namespace gv
