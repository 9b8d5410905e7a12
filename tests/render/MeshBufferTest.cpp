#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/MeshBuffer.hpp"
#include "platform/render/MeshShapes.hpp"

namespace gv::test {
namespace {

// The indexed form must draw exactly the list it came from, corner by corner, and share what is
// shared: the renderer draws ranges of the list (a look of the static geometry) through it.
TEST(MeshBuffer, IndexedMeshRepeatsTheListAndSharesEqualCorners) {
  std::vector<MeshVertex> list = MeshShapes::UnitSphere(6, 10);
  MeshShapes::AppendBox(list, Matrix4x4::TRS({4, 0, 0}, Quaternion::identity, {2, 1, 1}), Color::white,
                        SurfaceLook::Metal);
  const IndexedMesh mesh = MeshBuffer::Indexed(list);
  ASSERT_EQ(mesh.indices.size(), list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    ASSERT_LT(mesh.indices[i], mesh.vertices.size());
    EXPECT_EQ(std::memcmp(&mesh.vertices[mesh.indices[i]], &list[i], sizeof(MeshVertex)), 0) << "corner " << i;
  }
  // A box's corner is shared by the two triangles of its face, not by its other faces (their
  // normals differ): 4 a face.
  const size_t sphereCorners = MeshBuffer::Indexed(MeshShapes::UnitSphere(6, 10)).vertices.size();
  EXPECT_EQ(mesh.vertices.size(), sphereCorners + 24);
  EXPECT_LT(sphereCorners * 3, static_cast<size_t>(6 * 10 * 6)) << "the sphere's corners are shared";
}

}  // namespace
}  // namespace gv::test
#endif
