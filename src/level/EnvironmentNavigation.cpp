/*
 * Gets an environment's navigation mesh from the cheapest source that has it: the shipped file,
 * then the background worker, then the cache folder or a build on the spot. One hash of the boxes
 * and settings ties these sources together, so a changed box or setting stops an old mesh from
 * being used. The two directories and the worker are static state shared by the functions here, so
 * they have to be set before the first Find that should use them.
 */
#include "level/EnvironmentNavigation.hpp"

#include "level/content/EnvironmentDef.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshCache.hpp"
#include "platform/nav/NavMeshGeometry.hpp"
#include "platform/nav/NavMeshPack.hpp"
#include "platform/nav/NavMeshSystem.hpp"
#include "platform/nav/NavMeshWorker.hpp"

namespace gv {
namespace {

struct Places {
  std::filesystem::path shipped;
  std::filesystem::path cache;
  std::unique_ptr<NavMeshWorker> worker;
};

// Created on first use, so it does not depend on the order in which static objects of other files
// are initialised.
Places& places() {
  static Places p;
  return p;
}

NavBox ToNavBox(const BoxDef& box) { return NavBox{box.position, box.size, box.rotation}; }

// The shipped mesh of `key` when it was cut from geometry `hash`; a stale, missing or broken one
// is logged once here, as the reason the mesh is built.
std::shared_ptr<NavMesh> FromShipped(const std::string& key, uint64_t hash, const NavBuildSettings& settings) {
  const std::filesystem::path& dir = places().shipped;
  // Returns without the warning below: with no directory or no key, a shipped mesh was not
  // expected.
  if (dir.empty() || key.empty()) return nullptr;
  std::vector<unsigned char> tile;
  std::string error;
  const NavMeshPack::Status status = NavMeshPack::Read(EnvironmentNavigation::ShippedFile(dir, key), hash, tile, error);
  if (status == NavMeshPack::Status::Ok) {
    if (auto mesh = NavMesh::FromTile(tile, settings, error)) return mesh;
  }
  // A file that reads well but whose tile gives no mesh also arrives here, and is logged as
  // "unreadable".
  const char* why = status == NavMeshPack::Status::Stale     ? "stale"
                    : status == NavMeshPack::Status::Missing ? "missing"
                                                             : "unreadable";
  Log::Warning(Cat("shipped navigation mesh ", why, " (", error, "); using the cached or a newly built one"));
  return nullptr;
}

// The tile of the background build of `hash`, waiting for it if it is under way.
std::shared_ptr<NavMesh> FromWorker(uint64_t hash, const NavBuildSettings& settings, std::string& error) {
  NavMeshWorker* worker = places().worker.get();
  std::vector<unsigned char> tile;
  // No worker, no result for this hash and an empty tile are treated alike: the caller goes on to
  // the cache or a direct build.
  if (!worker || !worker->Take(hash, tile, error) || tile.empty()) return nullptr;
  // Kept apart from `error`, because a cache that can't be written costs a rebuild at a later load
  // but does not spoil this mesh.
  std::string writeError;
  if (!places().cache.empty() &&
      !NavMeshCache::Write(places().cache, hash, tile.data(), tile.size(), writeError)) {
    Log::Warning(Cat("navigation mesh cache not written: ", writeError));
  }
  std::shared_ptr<NavMesh> mesh = NavMesh::FromTile(tile, settings, error);
  return mesh;
}

}  // namespace

void EnvironmentNavigation::SetShippedDirectory(const std::filesystem::path& dir) { places().shipped = dir; }
const std::filesystem::path& EnvironmentNavigation::shippedDirectory() { return places().shipped; }
void EnvironmentNavigation::SetCacheDirectory(const std::filesystem::path& dir) { places().cache = dir; }

void EnvironmentNavigation::BuildInBackground(const std::vector<std::vector<NavBox>>& meshes,
                                              const NavBuildSettings& settings) {
  std::vector<NavMeshWorker::Job> jobs;
  for (const auto& boxes : meshes) jobs.push_back({boxes, settings});
  // The old worker is destroyed before the new one is made, so two never run side by side, and its
  // results not yet taken go with it. An empty job list therefore just stops the background
  // builds.
  places().worker.reset();
  if (!jobs.empty()) places().worker = std::make_unique<NavMeshWorker>(std::move(jobs));
}

void EnvironmentNavigation::StopBackgroundBuilds() { places().worker.reset(); }

// Lists the ground first, then walls, crates, buildings and props in their authored order, so the
// same environment gives the same list at each call.
std::vector<NavBox> EnvironmentNavigation::BoxesOf(const EnvironmentDef& env) {
  std::vector<NavBox> boxes{ToNavBox(env.ground)};
  for (const auto* list : {&env.walls, &env.crates, &env.buildings, &env.props})
    for (const BoxDef& box : *list) boxes.push_back(ToNavBox(box));
  return boxes;
}

NavBuildSettings EnvironmentNavigation::EnemySettings() { return NavBuildSettings{}; }

std::filesystem::path EnvironmentNavigation::ShippedFile(const std::filesystem::path& dir, const std::string& key) {
  return dir / (key + ".navmesh");
}

std::shared_ptr<NavMesh> EnvironmentNavigation::Find(const std::vector<NavBox>& boxes,
                                                     const NavBuildSettings& settings, const std::string& key,
                                                     std::string& error) {
  // Computed once for the shipped file and the worker, so both are checked against the same
  // geometry.
  const uint64_t hash = NavMeshGeometry::Hash(boxes, settings);
  if (auto mesh = FromShipped(key, hash, settings)) return mesh;
  if (auto mesh = FromWorker(hash, settings, error)) return mesh;
  const std::filesystem::path& cache = places().cache;
  // LoadOrBuild needs a folder to look in; without one the mesh is built directly and not kept.
  return cache.empty() ? NavMesh::Build(boxes, settings, error) : NavMesh::LoadOrBuild(boxes, settings, cache, error);
}

std::shared_ptr<NavMesh> EnvironmentNavigation::Install(const std::vector<NavBox>& boxes,
                                                        const NavBuildSettings& settings, const char* what,
                                                        const std::string& key) {
  std::string error;
  std::shared_ptr<NavMesh> mesh = Find(boxes, settings, key, error);
  // The mesh decides, not the text: `error` may still hold the message of an earlier source when a
  // later one succeeded.
  if (!mesh) Log::Error(Cat("navigation mesh of ", what, ": ", error, "; enemies will stand still"));
  World* world = World::currentOrNull();
  if (world) {
    // Set even when the mesh is null, so that the mesh of a previous environment does not stay in
    // use.
    world->module<NavMeshSystem>().SetNavMesh(mesh);
    world->module<NavMeshSystem>().SetSource(boxes);
  }
  return mesh;
}

}  // namespace gv
