#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavBox.hpp"

namespace gv {

struct EnvironmentDef;
class NavMesh;

// The navigation of an environment scene: the enemies' mesh of the environment's static boxes
// (ground, walls, crates, buildings, props). It is read from the mesh shipped with the content
// (content/navmesh/<key>.navmesh) when that one was cut from the same geometry; a stale or missing
// one is logged and the mesh comes from the data directory's "navmesh" folder (by the geometry's
// hash) or is built there and then, and kept in that folder for the next load.
class EnvironmentNavigation {
 public:
  // Where the shipped meshes are; empty (tests) looks for none.
  static void SetShippedDirectory(const std::filesystem::path& dir);
  static const std::filesystem::path& shippedDirectory();
  // Where built meshes are kept; empty (tests) builds every time and keeps nothing.
  static void SetCacheDirectory(const std::filesystem::path& dir);
  // The window's fall-back for stale shipped meshes: they are built on a worker thread from the
  // start on, so the loading panel, not the first frame of the level, waits for them.
  static void BuildInBackground(const std::vector<std::vector<NavBox>>& meshes, const NavBuildSettings& settings);
  static void StopBackgroundBuilds();

  static std::vector<NavBox> BoxesOf(const EnvironmentDef& env);
  // The cut for the enemy soldier: 0.5 m radius, 2 m tall, 0.4 m steps.
  static NavBuildSettings EnemySettings();

  // The shipped file of a mesh: `<dir>/<key>.navmesh`.
  static std::filesystem::path ShippedFile(const std::filesystem::path& dir, const std::string& key);

  // Reads (shipped, then cached) or builds the mesh of `boxes`; null with `error` when the build fails.
  static std::shared_ptr<NavMesh> Find(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
                                       const std::string& key, std::string& error);
  // Finds the mesh of `boxes` and makes it the current world's, with `boxes` as its source. A
  // failure is logged with `what` and leaves the world without a mesh.
  static std::shared_ptr<NavMesh> Install(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
                                          const char* what, const std::string& key);
};

}  // namespace gv
