/*
 * Turns the boxes of an environment into a navigation mesh and gives it to the current world.
 * BoxesOf collects the geometry, and Install builds the mesh or goes through the cache, then hands
 * over mesh and boxes together.
 */
#include "level/EnvironmentNavigation.hpp"

#include "level/content/EnvironmentDef.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshSystem.hpp"

namespace gv {
namespace {

std::filesystem::path& CacheDirectory() {
  // Created on first use and empty until SetCacheDirectory is called; empty means no cache.
  // Install reads it at each call, so a later change affects only later meshes.
  static std::filesystem::path dir;
  return dir;
}

NavBox ToNavBox(const BoxDef& box) { return NavBox{box.position, box.size, box.rotation}; }

}  // namespace

void EnvironmentNavigation::SetCacheDirectory(const std::filesystem::path& dir) { CacheDirectory() = dir; }

std::vector<NavBox> EnvironmentNavigation::BoxesOf(const EnvironmentDef& env) {
  std::vector<NavBox> boxes{ToNavBox(env.ground)};
  for (const auto* list : {&env.walls, &env.crates, &env.buildings, &env.props})
    for (const BoxDef& box : *list) boxes.push_back(ToNavBox(box));
  return boxes;
}

NavBuildSettings EnvironmentNavigation::EnemySettings() { return NavBuildSettings{}; }

std::shared_ptr<NavMesh> EnvironmentNavigation::Install(const std::vector<NavBox>& boxes,
                                                        const NavBuildSettings& settings, const char* what) {
  std::string error;
  const std::filesystem::path& cache = CacheDirectory();
  std::shared_ptr<NavMesh> mesh = cache.empty() ? NavMesh::Build(boxes, settings, error)
                                                : NavMesh::LoadOrBuild(boxes, settings, cache, error);
  if (!mesh) Log::Error(Cat("navigation mesh of ", what, ": ", error, "; enemies will stand still"));
  // The mesh can also be made with no world running; it is then just returned.
  World* world = World::currentOrNull();
  if (world) {
    // After a failed build this hands over null, so the mesh of an earlier environment is not
    // kept.
    world->module<NavMeshSystem>().SetNavMesh(mesh);
    world->module<NavMeshSystem>().SetSource(boxes);
  }
  return mesh;
}

}  // namespace gv
