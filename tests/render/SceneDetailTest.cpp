#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/SceneDetail.hpp"
#include "level/content/BoxDef.hpp"

namespace gv::test {
namespace {

struct Extent {
  Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

Extent Bounds(const std::vector<SceneBox>& parts) {
  Extent e;
  for (const SceneBox& b : parts)
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) {
          const Vector3 p = b.model.MultiplyPoint3x4({x, y, z});
          e.min = Vector3::Min(e.min, p);
          e.max = Vector3::Max(e.max, p);
        }
  return e;
}

BoxDef Box(const char* name, Vector3 position, Vector3 size, float yaw) {
  BoxDef b;
  b.name = name;
  b.position = position;
  b.size = size;
  b.rotation = {0, yaw, 0};
  return b;
}

// The detail of a box as the window draws it: the body's own model, placed and turned.
std::vector<SceneBox> Detail(const BoxDef& box, SceneBox* bodyOut = nullptr) {
  SceneBox body;
  body.model = Matrix4x4::TRS(box.position, Quaternion::Euler(box.rotation), box.size);
  body.color = {0.5f, 0.5f, 0.5f, 1};
  std::vector<SceneBox> out;
  SceneDetail::Add(box, body, out);
  if (bodyOut) *bodyOut = body;
  return out;
}

// Detail hugs its box: a building's roof edge and tank may rise above it, nothing reaches out
// sideways further than a panel's depth, and nothing of a building comes into the play space.
TEST(SceneDetail, EachKindOfBoxGetsDetailThatHugsIt) {
  struct Row {
    BoxDef box;
    size_t minParts;
    float above;  // metres the detail may rise over the box
  };
  const Row rows[] = {
      {Box("Mud house 3", {-34, 6, 80}, {10, 12, 9}, 4), 10, 1.5f},
      {Box("House 7", {40, 4, 120}, {9, 8, 14}, 183), 8, 1.5f},
      {Box("Hangar 2", {-45, 5, 30}, {14, 10, 16}, 91), 3, 0.85f},
      {Box("Container stack 5", {38, 4, 60}, {12, 7.8f, 8}, 268), 3, 0.01f},
      {Box("Cover wall 1", {2, 0.55f, 14}, {2.6f, 1.1f, 0.5f}, 30), 9, 0.04f},
      {Box("Cover wall 2", {-3, 1.2f, 52}, {1.4f, 2.4f, 0.6f}, -20), 3, 0.13f},
      {Box("Crate 2-1", {5, 0.6f, 40}, {1.7f, 1.2f, 1.2f}, 10), 1, 0.01f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box.name);
    const std::vector<SceneBox> parts = Detail(r.box);
    ASSERT_GE(parts.size(), r.minParts);
    // The box's own frame: every part's corners lie within the box grown by a panel's depth.
    const Matrix4x4 toLocal = Matrix4x4::TRS(r.box.position, Quaternion::Euler(r.box.rotation), Vector3::one).inverse();
    std::vector<SceneBox> local = parts;
    for (SceneBox& p : local) p.model = toLocal * p.model;
    const Extent e = Bounds(local);
    const Vector3 half = r.box.size * 0.5f;
    EXPECT_GE(e.min.x, -half.x - 0.1f);
    EXPECT_LE(e.max.x, half.x + 0.1f);
    EXPECT_GE(e.min.z, -half.z - 0.1f);
    EXPECT_LE(e.max.z, half.z + 0.1f);
    EXPECT_GE(e.min.y, -half.y - 0.01f);
    EXPECT_LE(e.max.y, half.y + r.above);
    if (r.box.name.rfind("Cover", 0) != 0 && r.box.name.rfind("Crate", 0) != 0) {
      EXPECT_GT(std::min(std::abs(Bounds(parts).min.x), std::abs(Bounds(parts).max.x)), 21.0f) << "in the corridor";
    }
  }
  EXPECT_TRUE(Detail(Box("Boundary west", {-79.5f, 3, 150}, {1, 6, 420}, 0)).empty());
  EXPECT_TRUE(Detail(Box("Palm trunk 1", {30, 2, 10}, {1, 4, 1}, 0)).empty());
}

// A low cover wall's sandbags cover it end to end in every row, laid in bond: no gap at its
// ends where the bare wall would show, and the joints of two rows do not line up.
TEST(SceneDetail, SandbagsCoverALowWallEndToEndInBond) {
  const BoxDef wall = Box("Cover wall 4", {0, 0.55f, 0}, {2.6f, 1.1f, 0.5f}, 0);
  std::map<int, std::vector<std::pair<float, float>>> rows;  // by the bag's height in centimetres
  for (const SceneBox& bag : Detail(wall)) {
    const Vector3 c = bag.model.GetPosition(), size(bag.model.MultiplyVector(Vector3::right).magnitude(), 0, 0);
    rows[static_cast<int>(std::lround(c.y * 100))].push_back({c.x - size.x * 0.5f, c.x + size.x * 0.5f});
  }
  ASSERT_GE(rows.size(), 3u);
  std::vector<float> firstJoints;
  for (auto& [height, bags] : rows) {
    std::sort(bags.begin(), bags.end());
    EXPECT_NEAR(bags.front().first, -1.3f, 0.03f) << "row at " << height;
    EXPECT_NEAR(bags.back().second, 1.3f, 0.03f) << "row at " << height;
    for (size_t i = 1; i < bags.size(); ++i) EXPECT_NEAR(bags[i].first, bags[i - 1].second, 0.05f) << "a gap";
    if (firstJoints.empty()) {
      for (size_t i = 1; i < bags.size(); ++i) firstJoints.push_back(bags[i].first);
    } else if (height == std::next(rows.begin())->first) {
      for (size_t i = 1; i < bags.size(); ++i)
        for (float j : firstJoints) EXPECT_GT(std::abs(bags[i].first - j), 0.1f) << "joints over joints";
    }
  }
}

// Houses of the favela and the freight yard's containers are painted by their names, so two
// neighbours differ and the same house keeps its colour in every run.
TEST(SceneDetail, PaintsFollowTheNameAndVary) {
  std::vector<Color> paints;
  for (const char* name : {"House 1", "House 2", "House 3", "House 4", "House 5", "House 6"}) {
    SceneBox body;
    Detail(Box(name, {40, 4, 10}, {9, 8, 9}, 0), &body);
    paints.push_back(body.color);
  }
  const auto same = [](const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  int distinct = 0;
  for (size_t i = 0; i < paints.size(); ++i)
    distinct += std::none_of(paints.begin(), paints.begin() + static_cast<long>(i),
                             [&](const Color& c) { return same(c, paints[i]); });
  EXPECT_GE(distinct, 3);
  SceneBox again;
  Detail(Box("House 1", {-60, 4, 200}, {12, 10, 9}, 90), &again);
  EXPECT_TRUE(same(again.color, paints[0]));
}

}  // namespace
}  // namespace gv::test
#endif
