/*
 * Works out end-of-level cash from counts alone; the caller must keep the paid counts between
 * defeats.
 */
#include "level/LevelMoneyRules.hpp"

#include <algorithm>

namespace gv {

VictoryPay VictoryReward(int levelReward, int defeatedEnemies) {
  VictoryPay pay;
  pay.kills = kKillReward * defeatedEnemies;
  pay.level = levelReward;
  pay.total = pay.kills + pay.level;
  return pay;
}

DefeatPay DefeatReward(int defeats, int headshots, int paidDefeats, int paidHeadshots) {
  DefeatPay pay;
  // With 3 head shots paid and 5 now, 2 earn 40 cash; a lower count pays nothing.
  pay.headshots = kHeadshotReward * std::max(0, headshots - paidHeadshots);
  pay.kills = kKillReward * std::max(0, defeats - paidDefeats);
  pay.total = pay.headshots + pay.kills;
  pay.paidDefeats = std::max(paidDefeats, defeats);
  pay.paidHeadshots = std::max(paidHeadshots, headshots);
  return pay;
}

}  // namespace gv
