/*
 * Turns static box geometry, or tile bytes made from it earlier, into a Detour navigation mesh and
 * answers position, path and sliding queries on it. The factory functions meet in FromData, which
 * sets up mesh, query and filter before an object is handed out, so the queries use them
 * unchecked. Each query first snaps its points to a polygon through Nearest and then works from
 * that polygon reference. The query methods are const but share query_, whose search state Detour
 * overwrites, so one object must not be queried from two threads at once.
 */
#include "platform/nav/NavMesh.hpp"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>

#include "platform/core/Log.hpp"
#include "platform/nav/NavMeshBuilder.hpp"
#include "platform/nav/NavMeshCache.hpp"
#include "platform/nav/NavMeshGeometry.hpp"

namespace gv {
namespace {

constexpr int kMaxSearchNodes = 4096;
// Caps both the polygon corridor and the corners taken from it. A longer corridor is cut at this
// many polygons, so it does not end on the goal polygon and counts as partial.
constexpr int kMaxPathPolys = 512;
constexpr float kOnMeshHorizontal = 0.05f;  // metres

// Detour reads three floats from the pointer, which relies on x, y and z lying side by side in
// that order.
const float* F(const Vector3& v) { return &v.x; }

}  // namespace

// The query points into the mesh, so it goes first. Both calls accept null, which lets a half-made
// object from FromData be destroyed.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

// Takes over data, which must come from dtAlloc, whether it succeeds or fails; callers must not
// free or read it afterwards.
std::unique_ptr<NavMesh> NavMesh::FromData(unsigned char* data, int size, const NavBuildSettings& settings,
                                           std::string& error) {
  std::unique_ptr<NavMesh> nav(new NavMesh());
  nav->settings_ = settings;
  nav->mesh_ = dtAllocNavMesh();
  if (dtStatusFailed(nav->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);  // init takes the data only when it succeeds
    error = "Detour rejected the mesh data";
    return nullptr;
  }
  nav->query_ = dtAllocNavMeshQuery();
  if (dtStatusFailed(nav->query_->init(nav->mesh_, kMaxSearchNodes))) {
    // No dtFree here: the mesh owns the data by now and releases it when nav is destroyed.
    error = "Detour query could not be made";
    return nullptr;
  }
  nav->filter_ = std::make_unique<dtQueryFilter>();
  return nav;
}

std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
                                        std::string& error) {
  NavMeshBuilder::Tile tile;
  if (!NavMeshBuilder::Build(NavMeshGeometry::FromBoxes(boxes, settings), settings, tile, error)) {
    error = Cat("navigation mesh build: ", error);
    return nullptr;
  }
  return FromData(tile.data, tile.size, settings, error);
}

bool NavMesh::BuildTile(const std::vector<NavBox>& boxes, const NavBuildSettings& settings,
                        std::vector<unsigned char>& tile, std::string& error) {
  NavMeshBuilder::Tile built;
  if (!NavMeshBuilder::Build(NavMeshGeometry::FromBoxes(boxes, settings), settings, built, error)) {
    error = Cat("navigation mesh build: ", error);
    return false;
  }
  tile.assign(built.data, built.data + built.size);
  // The caller gets its own copy, so Detour's buffer ends here.
  dtFree(built.data);
  return true;
}

std::unique_ptr<NavMesh> NavMesh::FromTile(const std::vector<unsigned char>& tile, const NavBuildSettings& settings,
                                           std::string& error) {
  if (tile.empty()) return error = "empty navigation mesh tile", nullptr;
  // The mesh will release its data with dtFree, so the vector's bytes are copied into memory from
  // Detour's allocator.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  std::memcpy(data, tile.data(), tile.size());
  auto nav = FromData(data, static_cast<int>(tile.size()), settings, error);
  if (nav) nav->loadedFromCache_ = true;
  return nav;
}

std::unique_ptr<NavMesh> NavMesh::LoadOrBuild(const std::vector<NavBox>& boxes,
                                              const NavBuildSettings& settings,
                                              const std::filesystem::path& cacheDir, std::string& error) {
  // The key covers boxes and settings, so changed geometry looks for a different cache file.
  const uint64_t hash = NavMeshGeometry::Hash(boxes, settings);
  std::vector<unsigned char> cached;
  std::string cacheError;
  if (NavMeshCache::Read(cacheDir, hash, cached, cacheError)) {
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(cached.size()), DT_ALLOC_PERM));
    std::memcpy(data, cached.data(), cached.size());
    if (auto nav = FromData(data, static_cast<int>(cached.size()), settings, cacheError)) {
      nav->loadedFromCache_ = true;
      return nav;
    }
  }
  // A missing file is the normal first run and stays silent; only a file that exists but could not
  // be used is reported.
  if (std::filesystem::exists(NavMeshCache::FileFor(cacheDir, hash))) {
    Log::Warning(Cat("navigation mesh cache ", cacheError, "; rebuilding"));
  }
  NavMeshBuilder::Tile tile;
  if (!NavMeshBuilder::Build(NavMeshGeometry::FromBoxes(boxes, settings), settings, tile, error)) {
    error = Cat("navigation mesh build: ", error);
    return nullptr;
  }
  std::string writeError;
  // Must come before FromData, which takes the bytes. A failed write costs only a rebuild next
  // time, so it does not fail the load.
  if (!NavMeshCache::Write(cacheDir, hash, tile.data, static_cast<size_t>(tile.size), writeError)) {
    Log::Warning(Cat("navigation mesh cache not written: ", writeError));
  }
  return FromData(tile.data, tile.size, settings, error);
}

bool NavMesh::Nearest(const Vector3& p, const Vector3& halfExtents, unsigned int& ref, Vector3& nearest,
                      bool* over) const {
  ref = 0;
  float out[3];
  const dtStatus status = over ? query_->findNearestPoly(F(p), F(halfExtents), filter_.get(), &ref, out, over)
                               : query_->findNearestPoly(F(p), F(halfExtents), filter_.get(), &ref, out);
  // Detour reports success even when the box holds no polygon; a zero ref is the sign of that.
  if (dtStatusFailed(status) || ref == 0) return false;
  nearest = {out[0], out[1], out[2]};
  return true;
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) const {
  unsigned int ref;
  Vector3 nearest;
  if (!Nearest(source, {maxDistance, maxDistance, maxDistance}, ref, nearest)) return false;
  const float distance = Vector3::Distance(source, nearest);
  // The search box reaches further at its corners than maxDistance: with 1, an offset of (0.9, 0,
  // 0.9) is inside the box but about 1.27 away.
  if (distance > maxDistance) return false;
  hit = {nearest, distance};
  return true;
}

bool NavMesh::IsOnMesh(const Vector3& point, float verticalTolerance) const {
  unsigned int ref;
  Vector3 nearest;
  bool over = false;
  if (!Nearest(point, {kOnMeshHorizontal, verticalTolerance, kOnMeshHorizontal}, ref, nearest, &over)) {
    return false;
  }
  // The box can touch a polygon the point is merely beside, so the point must also lie over it.
  return over && std::fabs(nearest.y - point.y) <= verticalTolerance;
}

NavMeshPath NavMesh::CalculatePath(const Vector3& from, const Vector3& to) const {
  NavMeshPath path;
  const Vector3 extents{2.0f, settings_.agentHeight, 2.0f};
  unsigned int startRef, endRef;
  Vector3 start, end;
  if (!Nearest(from, extents, startRef, start) || !Nearest(to, extents, endRef, end)) return path;
  dtPolyRef polys[kMaxPathPolys];
  int polyCount = 0;
  const dtStatus status =
      query_->findPath(startRef, endRef, F(start), F(end), filter_.get(), polys, &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;
  // Detour also succeeds when the goal is out of reach, giving the corridor to the polygon nearest
  // to it.
  const bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  if (partial) {
    // The reachable point nearest the destination, on the last polygon of the search.
    float closest[3];
    if (dtStatusFailed(query_->closestPointOnPoly(polys[polyCount - 1], F(end), closest, nullptr))) {
      return path;
    }
    end = {closest[0], closest[1], closest[2]};
  }
  float corners[kMaxPathPolys * 3];
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(F(start), F(end), polys, polyCount, corners, nullptr, nullptr,
                                              &cornerCount, kMaxPathPolys))) {
    return path;
  }
  for (int i = 0; i < cornerCount; ++i) {
    path.corners.push_back({corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]});
  }
  // Set only once the corners are in, so the early returns leave the status path was constructed
  // with.
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return path;
}

Vector3 NavMesh::MoveAlongSurface(const Vector3& from, const Vector3& to) const {
  unsigned int ref;
  Vector3 start;
  if (!Nearest(from, {0.5f, settings_.agentHeight, 0.5f}, ref, start)) return from;
  float result[3];
  dtPolyRef visited[16];
  int visitedCount = 0;
  if (dtStatusFailed(query_->moveAlongSurface(ref, F(start), F(to), filter_.get(), result, visited,
                                              &visitedCount, 16))) {
    return from;
  }
  Vector3 moved{result[0], result[1], result[2]};
  float height;
  // Detour's slide does not fit the result's height to the surface, so y is read from the last
  // polygon visited; if that fails, the slide's own y stays.
  if (visitedCount > 0 &&
      dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1], result, &height))) {
    moved.y = height;
  }
  return moved;
}

}  // namespace gv
