/*
 * Checks matrix building, chaining, inversion and the camera projections against results worked
 * out another way. Placement gives the reference for the transform tests: its Apply moves a point
 * with vector and quaternion operations, while matrix() packs the same values into one matrix, and
 * the two must agree. The camera and projection tests use points whose place in view or clip space
 * is known in advance. Comparisons mostly go through the Near helpers, because float results
 * differ in their last digits.
 */
#include <gtest/gtest.h>

#include "Near.hpp"
#include "platform/math/Math.hpp"

namespace gv {
namespace {

using test::Near;
using test::NearMatrix;
using test::SameRotation;

struct Placement {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
  Matrix4x4 matrix() const { return Matrix4x4::TRS(position, rotation, scale); }
  // What a transform does to a local point: scale, then rotate, then move.
  Vector3 Apply(const Vector3& p) const { return position + rotation * Vector3::Scale(scale, p); }
};

// Covers a plain turn, an uneven scale and a small scale with a steep pitch. The chaining test
// uses each entry both as parent and as child.
const Placement kPlacements[] = {
    {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
    {{-4, 0.5f, 10}, Quaternion::Euler(30, -45, 10), {2, 0.5f, 3}},
    {{0, 0, 0}, Quaternion::Euler(-80, 200, 45), {0.1f, 0.1f, 0.1f}},
};

TEST(Matrix4x4, TrsChainsLikeATransformHierarchy) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
  for (const Placement& parent : kPlacements) {
    for (const Placement& child : kPlacements) {
      // The parent stands on the left, so the child's matrix acts on the point first, as in the
      // nested Apply calls below.
      const Matrix4x4 world = parent.matrix() * child.matrix();
      for (const Vector3& p : points) {
        const Vector3 expected = parent.Apply(child.Apply(p));
        EXPECT_TRUE(Near(world.MultiplyPoint3x4(p), expected, 1e-4f));
        EXPECT_TRUE(Near(world.MultiplyPoint(p), expected, 1e-4f));
      }
      // A direction ignores the position.
      EXPECT_TRUE(Near(world.MultiplyVector(Vector3::up),
                       parent.Apply(child.Apply(Vector3::up)) - parent.Apply(child.Apply(Vector3::zero)),
                       1e-4f));
    }
  }
}

TEST(Matrix4x4, InverseUndoesAndReadsBack) {
  for (const Placement& p : kPlacements) {
    const Matrix4x4 m = p.matrix();
    // Multiplied in both orders, as the inverse has to undo the matrix from either side.
    EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity, 1e-5f));
    EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity, 1e-5f));
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({3, -1, 2})), {3, -1, 2}, 1e-4f));
    // Rotation and position leave the determinant alone, so it is the product of the scales: 2 *
    // 0.5 * 3 = 3 for the second entry.
    EXPECT_NEAR(m.determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-5f);
    EXPECT_TRUE(Near(m.GetPosition(), p.position));
    EXPECT_TRUE(Near(m.lossyScale(), p.scale));
    EXPECT_TRUE(SameRotation(m.rotation(), p.rotation, 1e-2f));
  }
  // A zero scale flattens an axis and cannot be undone; the expected answer is the zero matrix.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
  // Transposing turns the last column, which holds the position and a 1, into the last row.
  EXPECT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::identity, Vector3::one).transpose().GetRow(3),
            Vector4(1, 2, 3, 1));
}

TEST(Matrix4x4, ViewOfACameraLooksAlongPlusZ) {
  // A camera behind the origin and one to its right, both looking at it.
  const Vector3 eyes[] = {{0, 0, -10}, {10, 0, 0}, {3, 4, -5}};
  for (const Vector3& eye : eyes) {
    SCOPED_TRACE(eye);
    // LookAt places the camera in the world, so its inverse is the view matrix. WorldToCamera
    // below has to give that matrix directly.
    const Matrix4x4 cameraToWorld = Matrix4x4::LookAt(eye, Vector3::zero, Vector3::up);
    const Matrix4x4 view = cameraToWorld.inverse();
    // The target lies straight ahead at its distance from the eye: for (3, 4, -5) that is the root
    // of 50, about 7.07 along +Z.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3::zero), {0, 0, eye.magnitude()}, 1e-4f));
    // Up stays up on screen: a point above the target is above the view axis.
    EXPECT_GT(view.MultiplyPoint3x4(Vector3::up).y, 0);
    const Quaternion rotation = Quaternion::LookRotation(-eye);
    EXPECT_TRUE(NearMatrix(Matrix4x4::WorldToCamera(eye, rotation), view, 1e-5f));
  }
  // From the default camera: right of the view axis is +X.
  const Matrix4x4 view = Matrix4x4::WorldToCamera({0, 0, -10}, Quaternion::identity);
  EXPECT_TRUE(Near(view.MultiplyPoint3x4({1, 0, 0}), {1, 0, 10}));
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoTheClipCube) {
  const float fov = 60, aspect = 16.0f / 9.0f, zNear = 0.3f, zFar = 100;
  const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
  // Half the frustum's height grows in proportion to depth. With 60 degrees it is about 0.577 at
  // depth 1, so the right edge at depth 5 is 0.577 * 16/9 * 5, about 5.13, and must land on x = 1.
  const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);  // at depth 1
  struct Case {
    Vector3 view, ndc;
  };
  // The near plane maps to -1 and the far plane to 1. The two edge rows test x and y only, so they
  // take their expected depth from the matrix itself.
  const Case cases[] = {
      {{0, 0, zNear}, {0, 0, -1}},
      {{0, 0, zFar}, {0, 0, 1}},
      {{halfHeight * aspect * 5, 0, 5}, {1, 0, p.MultiplyPoint({0, 0, 5}).z}},
      {{0, -halfHeight * 20, 20}, {0, -1, p.MultiplyPoint({0, 0, 20}).z}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-4f));
  }
  // Depth grows with distance, and what is behind the camera has a negative w.
  EXPECT_LT(p.MultiplyPoint({0, 0, 1}).z, p.MultiplyPoint({0, 0, 2}).z);
  EXPECT_LT((p * Vector4({0, 0, -1}, 1)).w, 0);
  // Zero aspect, or near equal to far, would divide by zero; identity is returned instead.
  EXPECT_EQ(Matrix4x4::Perspective(60, 0, 0.3f, 100), Matrix4x4::identity);
  EXPECT_EQ(Matrix4x4::Perspective(60, 1, 1, 1), Matrix4x4::identity);

  const Matrix4x4 o = Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1);
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 0}), {-1, -1, 0}));
  // Depth keeps its sign here: z = 1 with a range of -1 to 1 stays 1.
  EXPECT_TRUE(Near(o.MultiplyPoint({1920, 1080, 1}), {1, 1, 1}));
}

}  // namespace
}  // namespace gv
