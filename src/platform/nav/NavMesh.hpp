#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.hpp"
#include "platform/nav/NavBox.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace gv {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path as the corners an agent walks straight between, first the start, last the end. A
// partial path ends at the point nearest the destination that can be reached.
struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
  Vector3 position;    // on the mesh
  float distance = 0;  // from the point asked about, metres
};

// A navigation mesh over static boxes (Recast builds it, Detour answers the queries). Built once
// per environment load; LoadOrBuild keeps built meshes in a cache folder by geometry hash.
class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Null with `error` when nothing walkable comes out or Recast/Detour fails.
  static std::unique_ptr<NavMesh> Build(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
                                        std::string& error);
  // Uses the cached mesh of this geometry when its file checks out; otherwise builds and writes
  // it (a cache that cannot be written is logged and the built mesh is still returned).
  static std::unique_ptr<NavMesh> LoadOrBuild(const std::vector<NavBox>& boxes,
                                              const NavBuildSettings& settings,
                                              const std::filesystem::path& cacheDir, std::string& error);

  // The Detour tile of the boxes' mesh, for shipping it; false with `error` as Build.
  static bool BuildTile(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
                        std::vector<unsigned char>& tile, std::string& error);
  // A mesh from a tile BuildTile made (shipped or cached); null with `error` when Detour refuses it.
  static std::unique_ptr<NavMesh> FromTile(const std::vector<unsigned char>& tile, const NavBuildSettings& settings,
                                           std::string& error);

  // Whether the mesh was read from a file rather than built.
  bool loadedFromCache() const { return loadedFromCache_; }
  const NavBuildSettings& settings() const { return settings_; }

  // The nearest point on the mesh within `maxDistance` metres of `source` (on each axis).
  bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) const;
  // Whether `point` stands on the mesh: over a polygon and within `verticalTolerance` of it.
  bool IsOnMesh(const Vector3& point, float verticalTolerance = 0.5f) const;
  // A path between the mesh points nearest `from` and `to`; PathInvalid when either is off the mesh.
  NavMeshPath CalculatePath(const Vector3& from, const Vector3& to) const;
  // Where a walker ends up going straight from `from` towards `to` while staying on the mesh
  // (sliding along its edges); `from` itself when it is off the mesh.
  Vector3 MoveAlongSurface(const Vector3& from, const Vector3& to) const;

  // The Detour mesh underneath, for measuring our queries beside bare Detour.
  const dtNavMesh* detourMesh() const { return mesh_; }

 private:
  NavMesh() = default;
  static std::unique_ptr<NavMesh> FromData(unsigned char* data, int size, const NavBuildSettings& settings,
                                           std::string& error);
  bool Nearest(const Vector3& p, const Vector3& halfExtents, unsigned int& ref, Vector3& nearest,
               bool* over = nullptr) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  NavBuildSettings settings_;
  bool loadedFromCache_ = false;
};

}  // namespace gv
