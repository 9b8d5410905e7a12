#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/ShadowDirtyCells.hpp"

namespace gv::test {
namespace {

using Rect = ShadowDirtyCells::TexelRect;

long long Area(const std::vector<Rect>& rects) {
  long long a = 0;
  for (const Rect& r : rects) a += static_cast<long long>(r.width) * r.height;
  return a;
}

bool Covers(const std::vector<Rect>& rects, int x, int y) {
  for (const Rect& r : rects)
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  return false;
}

// What the next frame copies back must hold every texel a caster was drawn into (or its shadow
// stays behind as a ghost) and little else (or the copy costs what it saved).
TEST(ShadowDirtyCells, CopiesCoverTheCastersAndLittleElse) {
  constexpr int kMap = 1024;
  ShadowDirtyCells cells;
  EXPECT_TRUE(cells.Rects(kMap).empty());

  cells.MarkAll();
  const std::vector<Rect> all = cells.Rects(kMap);
  ASSERT_EQ(all.size(), 1u) << "the whole map is one copy";
  EXPECT_EQ(Area(all), static_cast<long long>(kMap) * kMap);

  // A figure in the middle of the map, and a second one apart from it.
  cells.Clear();
  EXPECT_TRUE(cells.empty());
  cells.Mark(-0.05f, -0.1f, 0.05f, 0.1f, kMap);
  cells.Mark(0.6f, -0.8f, 0.65f, -0.7f, kMap);
  const std::vector<Rect> two = cells.Rects(kMap);
  EXPECT_EQ(two.size(), 2u);
  for (float ndcX : {-0.05f, 0.0f, 0.05f})
    for (float ndcY : {-0.1f, 0.0f, 0.1f})
      EXPECT_TRUE(Covers(two, static_cast<int>((ndcX * 0.5f + 0.5f) * kMap),
                         static_cast<int>((ndcY * 0.5f + 0.5f) * kMap)))
          << ndcX << ", " << ndcY;
  EXPECT_TRUE(Covers(two, static_cast<int>(0.8f * kMap), static_cast<int>(0.125f * kMap)));
  EXPECT_LT(Area(two), static_cast<long long>(kMap) * kMap / 20);

  // Half off the map: the part on it; wholly off it: nothing; NaN or infinite bounds: the whole map.
  cells.Clear();
  cells.Mark(0.9f, 0.9f, 3.0f, 3.0f, kMap);
  EXPECT_TRUE(Covers(cells.Rects(kMap), kMap - 1, kMap - 1));
  cells.Clear();
  cells.Mark(1.5f, 1.5f, 2.0f, 2.0f, kMap);
  EXPECT_TRUE(cells.empty());
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  cells.Mark(nan, 0, 0.1f, 0.1f, kMap);
  EXPECT_EQ(Area(cells.Rects(kMap)), static_cast<long long>(kMap) * kMap);
  cells.Clear();
  cells.Mark(-inf, -0.01f, inf, 0.01f, kMap);
  EXPECT_TRUE(Covers(cells.Rects(kMap), 0, kMap / 2));
  EXPECT_TRUE(Covers(cells.Rects(kMap), kMap - 1, kMap / 2));
}

}  // namespace
}  // namespace gv::test
#endif
