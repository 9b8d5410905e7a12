#include <gtest/gtest.h>

#include "level/LevelMoneyRules.hpp"

namespace gv {
namespace {

TEST(LevelMoneyRules, AWonLevelPaysItsRewardAndEveryDefeat) {
  struct Row {
    int levelReward, defeated;
    int kills, total;
  };
  const Row rows[] = {{300, 0, 0, 300}, {300, 5, 200, 500}, {0, 3, 120, 120}, {0, 0, 0, 0}};
  for (const Row& r : rows) {
    const VictoryPay pay = VictoryReward(r.levelReward, r.defeated);
    EXPECT_EQ(pay.kills, r.kills) << r.levelReward << " " << r.defeated;
    EXPECT_EQ(pay.level, r.levelReward) << r.levelReward << " " << r.defeated;
    EXPECT_EQ(pay.total, r.total) << r.levelReward << " " << r.defeated;
  }
}

TEST(LevelMoneyRules, ADefeatPaysOnlyWhatNoEarlierDefeatOfTheLevelPaid) {
  struct Row {
    int defeats, headshots, paidDefeats, paidHeadshots;
    int kills, head, total, nowPaidDefeats, nowPaidHeadshots;
  };
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0},          // nothing done, nothing paid
      {5, 2, 0, 0, 200, 40, 240, 5, 2},     // the first defeat pays everything
      {8, 2, 5, 2, 120, 0, 120, 8, 2},      // a second one: three new kills, no new head shot
      {5, 2, 5, 2, 0, 0, 0, 5, 2},          // nothing new since the last defeat
      {3, 1, 5, 2, 0, 0, 0, 5, 2},          // counts below what was paid never pay back or lower it
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.defeats << " " << r.headshots << " " << r.paidDefeats << " "
                                    << r.paidHeadshots);
    const DefeatPay pay = DefeatReward(r.defeats, r.headshots, r.paidDefeats, r.paidHeadshots);
    EXPECT_EQ(pay.kills, r.kills);
    EXPECT_EQ(pay.headshots, r.head);
    EXPECT_EQ(pay.total, r.total);
    EXPECT_EQ(pay.paidDefeats, r.nowPaidDefeats);
    EXPECT_EQ(pay.paidHeadshots, r.nowPaidHeadshots);
  }
}

}  // namespace
}  // namespace gv
