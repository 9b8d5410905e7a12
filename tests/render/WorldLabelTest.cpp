#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include "platform/render/FrameRenderer.hpp"

namespace gv::test {
namespace {

// A camera at the origin looking along +Z, 60 degrees high, on a 1280 x 720 window.
SceneView View() {
  SceneView v;
  v.view = Matrix4x4::LookAt({0, 0, 0}, {0, 0, 10}, Vector3::up).inverse();
  v.projection = Matrix4x4::Perspective(60, 1280.0f / 720.0f, 0.3f, 1000);
  return v;
}

TEST(WorldLabel, TextsProjectOntoTheWindowAndShrinkWithDistance) {
  WorldLabel near, far, side;
  ASSERT_TRUE(FrameRenderer::ProjectLabel(View(), {0, 0, 4}, 1280, 720, near));
  EXPECT_NEAR(near.x, 640, 0.5f);
  EXPECT_NEAR(near.y, 360, 0.5f);
  ASSERT_TRUE(FrameRenderer::ProjectLabel(View(), {0, 0, 24}, 1280, 720, far));
  EXPECT_LT(far.scale, near.scale);
  // Right of the camera and above it: right and up on the window (y up).
  ASSERT_TRUE(FrameRenderer::ProjectLabel(View(), {2, 1, 8}, 1280, 720, side));
  EXPECT_GT(side.x, 640);
  EXPECT_GT(side.y, 360);
}

TEST(WorldLabel, TextsBehindOrBesideTheCameraAreNotDrawn) {
  WorldLabel label;
  for (const Vector3& p : {Vector3(0, 0, -5), Vector3(0, 0, 0.1f), Vector3(40, 0, 5)})
    EXPECT_FALSE(FrameRenderer::ProjectLabel(View(), p, 1280, 720, label)) << p.x << " " << p.y << " " << p.z;
}

}  // namespace
}  // namespace gv::test
#endif
