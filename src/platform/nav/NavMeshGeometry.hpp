#pragma once

#include <cstdint>
#include <vector>

#include "platform/nav/NavBox.hpp"

namespace gv {

// Boxes as an indexed triangle soup for Recast, with an area per triangle: walkable where the
// face's outward normal is within the settings' slope of straight up. Choosing areas from the
// outward normals keeps the result independent of the triangle winding Recast would assume.
struct NavMeshGeometry {
  std::vector<float> vertices;       // x, y, z per vertex, metres
  std::vector<int> triangles;        // three vertex indices each
  std::vector<unsigned char> areas;  // one per triangle: walkable or not

  static NavMeshGeometry FromBoxes(const std::vector<NavBox>& boxes, const NavBuildSettings& settings);

  // A 64-bit FNV-1a hash of the boxes and the settings: the name of the mesh in the cache.
  static uint64_t Hash(const std::vector<NavBox>& boxes, const NavBuildSettings& settings);
};

}  // namespace gv
