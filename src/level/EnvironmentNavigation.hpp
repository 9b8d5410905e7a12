#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/nav/NavBox.hpp"

namespace gv {

struct EnvironmentDef;
class NavMesh;

// The navigation of an environment scene: the enemies' mesh is cut from the environment's static
// boxes (ground, walls, crates, buildings, props) when the scene loads, and kept in the data
// directory's "navmesh" folder by the geometry's hash, so a second load reads it back.
class EnvironmentNavigation {
 public:
  // Where built meshes are kept; empty (tests) builds every time and keeps nothing.
  static void SetCacheDirectory(const std::filesystem::path& dir);

  static std::vector<NavBox> BoxesOf(const EnvironmentDef& env);
  // The cut for the enemy soldier: 0.5 m radius, 2 m tall, 0.4 m steps.
  static NavBuildSettings EnemySettings();

  // Builds (or reads back) the mesh of `boxes` and makes it the current world's, with `boxes` as
  // its source. A failure is logged with `what` and leaves the world without a mesh.
  static std::shared_ptr<NavMesh> Install(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
                                          const char* what);
};

}  // namespace gv
