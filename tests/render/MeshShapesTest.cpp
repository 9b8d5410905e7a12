#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <string>

#include "platform/render/MeshShapes.hpp"

namespace gv::test {
namespace {

Vector3 At(const MeshVertex& v) { return {v.px, v.py, v.pz}; }

// The renderer culls the faces that look away from the camera, so every triangle of a closed
// convex shape must run counter-clockwise (by the coordinates' cross product) seen from outside,
// and its normals must point outside too: a wrong one is a hole in a wall or an inside-out box.
void ExpectFacesOutward(const std::vector<MeshVertex>& triangles, const Vector3& centre, const std::string& what) {
  ASSERT_FALSE(triangles.empty()) << what;
  ASSERT_EQ(triangles.size() % 3, 0u) << what;
  int faces = 0;
  for (size_t t = 0; t < triangles.size(); t += 3) {
    const Vector3 a = At(triangles[t]), b = At(triangles[t + 1]), c = At(triangles[t + 2]);
    const Vector3 facing = Vector3::Cross(b - a, c - a);
    if (facing.magnitude() < 1e-6f) continue;  // the sphere's poles: nothing to rasterise
    ++faces;
    const Vector3 outside = (a + b + c) / 3 - centre;
    EXPECT_GT(Vector3::Dot(facing, outside), 0) << what << ": triangle " << t / 3 << " runs the wrong way";
    const Vector3 normal(triangles[t].nx, triangles[t].ny, triangles[t].nz);
    EXPECT_GT(Vector3::Dot(normal, outside), 0) << what << ": triangle " << t / 3 << " has an inward normal";
  }
  EXPECT_GT(faces, 0) << what;
}

TEST(MeshShapes, EveryTriangleFacesOutward) {
  ExpectFacesOutward(MeshShapes::UnitCube(), Vector3::zero, "unit cube");
  ExpectFacesOutward(MeshShapes::UnitSphere(6, 10), Vector3::zero, "unit sphere");
  ExpectFacesOutward(MeshShapes::UnitCylinder(16), Vector3::zero, "unit cylinder");

  struct Case {
    const char* what;
    Vector3 position, euler, size;
  };
  const Case boxes[] = {
      {"a wall, turned and stretched", {3, 1, -7}, {0, 35, 0}, {8, 3, 0.4f}},
      {"a ramp, tilted", {0, 0.5f, 4}, {20, -60, 10}, {2, 0.2f, 6}},
      {"a box mirrored by a negative size", {-2, 0, 1}, {0, 90, 0}, {-3, 1, 2}},
      {"a box mirrored twice", {0, 2, 0}, {0, 0, 0}, {-1, -2, 1}},
  };
  for (const Case& c : boxes) {
    std::vector<MeshVertex> out(3);  // what was appended before stays as it was
    MeshShapes::AppendBox(out, Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.size), Color::white,
                          SurfaceLook::Concrete);
    ASSERT_EQ(out.size(), 3u + 36u) << c.what;
    ExpectFacesOutward({out.begin() + 3, out.end()}, c.position, c.what);
  }
}

// A panel on a wall keeps only the faces it is asked for, each still turned outward.
TEST(MeshShapes, ABoxKeepsOnlyTheFacesAskedFor) {
  const Matrix4x4 model = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 30, 0), {2, 1, 0.1f});
  for (int axis = 0; axis < 3; ++axis) {
    for (bool positive : {false, true}) {
      std::vector<MeshVertex> out;
      MeshShapes::AppendBox(out, model, Color::white, SurfaceLook::Plain, MeshShapes::FaceBit(axis, positive));
      ASSERT_EQ(out.size(), 6u);
      Vector3 local;
      (axis == 0 ? local.x : axis == 1 ? local.y : local.z) = positive ? 1.0f : -1.0f;
      const Vector3 expected = model.MultiplyVector(local).normalized();
      const Vector3 normal(out[0].nx, out[0].ny, out[0].nz);
      EXPECT_GT(Vector3::Dot(normal, expected), 0.99f) << "axis " << axis << (positive ? " +" : " -");
      ExpectFacesOutward(out, {1, 2, 3}, "one face");
    }
  }
  std::vector<MeshVertex> none;
  MeshShapes::AppendBox(none, model, Color::white, SurfaceLook::Plain, 0);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace gv::test
#endif
