#include <gtest/gtest.h>

#include "platform/nav/NavMesh.hpp"

namespace gv {
namespace {

TEST(NavMeshBuild, FloorIsWalkable) {
  std::string error;
  auto mesh = NavMesh::Build({{{0, -0.5f, 0}, {20, 1, 20}, {}}}, {}, error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_TRUE(mesh->IsOnMesh({0, 0, 0}));
}

}  // namespace
}  // namespace gv
