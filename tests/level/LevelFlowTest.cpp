/*
 * Checks the environment band and the next level on both sides of each band edge; index 35 goes
 * back to 1, and 36 has no band.
 */
#include <gtest/gtest.h>

#include "level/LevelFlow.hpp"

namespace gv {
namespace {

TEST(LevelFlow, BandsAndTheWrapAfterTheLastLevel) {
  struct Row {
    int index, band, next;
  };
  const Row rows[] = {{0, 0, 1},   {10, 0, 11}, {11, 1, 12}, {20, 1, 21}, {21, 2, 22},
                      {30, 2, 31}, {31, 3, 32}, {34, 3, 35}, {35, 3, 1},  {36, -1, 1}, {-1, -1, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(EnvironmentBand(r.index), r.band) << r.index;
    EXPECT_EQ(NextLevelIndex(r.index), r.next) << r.index;
  }
}

}  // namespace
}  // namespace gv
