#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include "platform/render/BoxVolumes.hpp"

namespace gv::test {
namespace {

// The frame draws the inner faces of the static boxes only while the camera may see them: inside
// a box, or so close to one that its near plane cuts the box open.
TEST(BoxVolumes, PointsInsideOrWithinTheMarginOfABox) {
  BoxVolumes volumes;
  volumes.Set({
      Matrix4x4::TRS({0, -0.5f, 50}, Quaternion::identity, {200, 1, 200}),          // the ground, top at 0
      Matrix4x4::TRS({10, 1.5f, 5}, Quaternion::Euler(0, 45, 0), {6, 3, 0.4f}),     // a wall, turned
      Matrix4x4::TRS({-10, 1, 0}, Quaternion::identity, {-2, 2, 2}),                // mirrored by its size
      Matrix4x4::TRS({0, 5, 0}, Quaternion::identity, {3, 0, 3}),                   // flat: no inside
  });
  struct Case {
    const char* what;
    Vector3 point;
    float margin;
    int inside;  // the box's index, -1 for none
  };
  const Vector3 wallNormal = Quaternion::Euler(0, 45, 0) * Vector3::forward;
  const Case cases[] = {
      {"below the ground's top", {3, -0.1f, 20}, 0, 0},
      {"a camera sliding just over the ground", {3, 0.2f, 20}, 0.6f, 0},
      {"a camera at standing height", {3, 1.6f, 20}, 0.6f, -1},
      {"beyond the ground's far side", {3, -0.1f, 151}, 0.6f, -1},
      {"a hand's width in front of the turned wall", Vector3(10, 1.5f, 5) + wallNormal * 0.5f, 0.6f, 1},
      {"a step in front of the turned wall", Vector3(10, 1.5f, 5) + wallNormal * 1.5f, 0.6f, -1},
      {"inside the mirrored box", {-10.8f, 1, 0}, 0, 2},
      {"beside the mirrored box", {-11.5f, 1, 0}, 0.3f, -1},
      {"on the flat box", {0, 5, 0}, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(volumes.Containing(c.point, c.margin), c.inside < 0 ? std::vector<int>{} : std::vector<int>{c.inside})
        << c.what;
  EXPECT_EQ(volumes.Containing({10, 0.1f, 5}, 0.3f), (std::vector<int>{0, 1})) << "at the wall's foot: both";
  volumes.Set({});
  EXPECT_TRUE(volumes.Containing({3, -0.1f, 20}, 1).empty()) << "a new scene's boxes replace the old";
}

}  // namespace
}  // namespace gv::test
#endif
