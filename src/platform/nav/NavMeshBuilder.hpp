#pragma once

#include <string>
#include <vector>

#include "platform/nav/NavMeshGeometry.hpp"

namespace gv {

// Runs Recast over the triangles of the boxes and packs the result as one Detour tile. The
// tile's bytes are allocated with dtAlloc, as dtNavMesh::init with DT_TILE_FREE_DATA expects.
class NavMeshBuilder {
 public:
  struct Tile {
    unsigned char* data = nullptr;
    int size = 0;  // bytes
  };

  // False with `error` naming the failing stage.
  static bool Build(const NavMeshGeometry& geometry, const NavBuildSettings& settings, Tile& tile,
                    std::string& error);
};

}  // namespace gv
