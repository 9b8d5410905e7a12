#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/FocusNavigator.hpp"

namespace gv::test {
namespace {

// A menu page in miniature: a row of three buttons, one under the middle one, one far up and
// slightly to the right of the left one.
//
//   [U]
//
//   [L]  [M]  [R]
//        [D]
const std::vector<Rect> kPage{
    {0, 100, 100, 50},    // 0 L
    {200, 100, 100, 50},  // 1 M
    {400, 100, 100, 50},  // 2 R
    {200, 0, 100, 50},    // 3 D
    {60, 400, 100, 50},   // 4 U
};

TEST(FocusNavigator, MovesToTheNearestButtonThatWay) {
  struct Row {
    size_t from;
    Vector2 push;
    std::optional<size_t> to;
  };
  const Row rows[] = {
      {0, {1, 0}, 1},   {1, {1, 0}, 2},  {2, {1, 0}, std::nullopt},  // along the row, and off its end
      {2, {-1, 0}, 1},  {1, {0, -1}, 3}, {3, {0, 1}, 1},
      {1, {0, 1}, 4},   // up from the middle: the one above, though it is off to the side
      {0, {0, 1}, 4},
      {4, {0, -1}, 0},  // down from the top: the nearer, more nearly straight one
      {3, {-1, 0}, 0},  // left from below: the row's left end lies within the cone
      {1, {0.7f, 0.7f}, 2},
  };
  for (const Row& row : rows)
    EXPECT_EQ(FocusNavigator::Next(kPage[row.from], row.push, kPage), row.to)
        << "from " << row.from << " push " << row.push.x << "," << row.push.y;
  EXPECT_EQ(FocusNavigator::Next(kPage[0], {0, 0}, kPage), std::nullopt);
}

TEST(FocusNavigator, NearestToAPoint) {
  EXPECT_EQ(FocusNavigator::Nearest({960, 540}, kPage), 2u);
  EXPECT_EQ(FocusNavigator::Nearest({0, 0}, kPage), 0u);
  EXPECT_EQ(FocusNavigator::Nearest({0, 0}, {}), std::nullopt);
}

}  // namespace
}  // namespace gv::test
