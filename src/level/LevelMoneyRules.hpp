#pragma once

namespace gv {

// What a level pays in cash at its end, as pure functions of the level's counts.

constexpr int kKillReward = 40;      // cash per defeat counted in the level
constexpr int kHeadshotReward = 20;  // cash per head-shot kill, paid on defeat only

// A won level pays its own reward and every defeat; head shots earn nothing extra.
struct VictoryPay {
  int kills = 0;  // cash for the defeats
  int level = 0;  // cash: the level's own reward
  int total = 0;  // cash
};
VictoryPay VictoryReward(int levelReward, int defeatedEnemies);

// A lost level pays the defeats and head shots that no earlier defeat screen of the same level
// has paid, so dying twice never pays a kill twice.
struct DefeatPay {
  int kills = 0;      // cash for the defeats not paid before
  int headshots = 0;  // cash for the head shots not paid before
  int total = 0;      // cash
  int paidDefeats = 0;    // defeats paid so far, this one included
  int paidHeadshots = 0;  // head shots paid so far, this one included
};
DefeatPay DefeatReward(int defeats, int headshots, int paidDefeats, int paidHeadshots);

}  // namespace gv
