/*
 * Maps level indexes with inclusive upper limits: 10 is still band 0 and 11 is band 1, while
 * NextLevelIndex turns 34 into 35 and 35 into 1.
 */
#include "level/LevelFlow.hpp"

namespace gv {

int EnvironmentBand(int levelIndex) {
  if (levelIndex < 0) return -1;
  if (levelIndex <= 10) return 0;
  if (levelIndex <= 20) return 1;
  if (levelIndex <= 30) return 2;
  if (levelIndex <= 35) return 3;
  return -1;
}

int NextLevelIndex(int levelIndex) { return levelIndex <= 34 ? levelIndex + 1 : 1; }

}  // namespace gv
