/*
 * Turns triangles into the bytes of one Detour tile in three stages that share a RecastParts.
 * Voxelise fills a height grid and strips what an agent cannot stand on, Polygonise traces the
 * remaining floor into polygons, and Pack copies those into the tile. Each stage reads what the
 * one before it left, so their order is fixed. The first failure ends the build with its own
 * message, and the Recast objects are freed either way.
 */
#include "platform/nav/NavMeshBuilder.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Also the most Detour takes per polygon, so raising it would make the packing fail.
constexpr int kVertsPerPoly = 6;

// Recast objects freed by their own functions.
struct RecastParts {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  RecastParts() = default;
  // A copy would free the same Recast objects twice.
  RecastParts(const RecastParts&) = delete;
  RecastParts& operator=(const RecastParts&) = delete;
  ~RecastParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig MakeConfig(const NavMeshGeometry& g, const NavBuildSettings& s) {
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof cfg);
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  // 12 metres expressed in cells, 60 at a cell size of 0.2.
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;      // cells
  cfg.mergeRegionArea = 20 * 20;  // cells
  cfg.maxVertsPerPoly = kVertsPerPoly;
  // Unlike the counts above, the two detail values stay in world units: 1.2 m and 0.1 m with the
  // default cell sizes.
  cfg.detailSampleDist = 6.0f * s.cellSize;
  cfg.detailSampleMaxError = 1.0f * s.cellHeight;
  const int vertexCount = static_cast<int>(g.vertices.size() / 3);
  // The grid size is worked out from these bounds, so they must be filled in first.
  rcCalcBounds(g.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

bool Voxelise(rcContext& ctx, const NavMeshGeometry& g, const rcConfig& cfg, RecastParts& p,
              std::string& error) {
  if (!rcCreateHeightfield(&ctx, *p.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return error = Cat("heightfield of ", cfg.width, "x", cfg.height, " cells could not be made"), false;
  }
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), static_cast<int>(g.vertices.size() / 3),
                            g.triangles.data(), g.areas.data(), static_cast<int>(g.areas.size()), *p.solid,
                            cfg.walkableClimb)) {
    return error = "triangles could not be rasterised", false;
  }
  // This filter can make low obstacles within climbing height walkable, while the next two take
  // walkability away from ledges and low ceilings. It therefore has to run first.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *p.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *p.solid);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid, *p.compact)) {
    return error = "compact heightfield failed", false;
  }
  // Pulls the floor back from walls and edges by the agent's radius, so queries can treat the
  // agent as a point at its centre.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *p.compact)) return error = "erosion failed", false;
  return true;
}

bool Polygonise(rcContext& ctx, const rcConfig& cfg, RecastParts& p, std::string& error) {
  // The regions are grown from these distances, so this step cannot be moved or dropped.
  if (!rcBuildDistanceField(&ctx, *p.compact)) return error = "distance field failed", false;
  if (!rcBuildRegions(&ctx, *p.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return error = "regions failed", false;
  }
  if (!rcBuildContours(&ctx, *p.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *p.contours)) {
    return error = "contours failed", false;
  }
  if (!rcBuildPolyMesh(&ctx, *p.contours, cfg.maxVertsPerPoly, *p.polys))
    return error = "polygons failed", false;
  if (!rcBuildPolyMeshDetail(&ctx, *p.polys, *p.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *p.detail)) {
    return error = "detail mesh failed", false;
  }
  // Recast counts an empty mesh as a success, so it is caught here with a clear reason before
  // Detour would refuse it.
  if (p.polys->npolys == 0) return error = "no walkable surface in the geometry", false;
  return true;
}

bool Pack(const rcConfig& cfg, const NavBuildSettings& s, RecastParts& p, NavMeshBuilder::Tile& tile,
          std::string& error) {
  rcPolyMesh& pm = *p.polys;
  // The default dtQueryFilter used by NavMesh skips polygons whose flags are 0, so walkable ones
  // need a bit set to be found at all.
  for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? 1 : 0;
  dtNavMeshCreateParams params;
  // Fields not set below stay zero, which means no off-mesh links and a tile at grid position 0,
  // 0.
  std::memset(&params, 0, sizeof params);
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = p.detail->meshes;
  params.detailVerts = p.detail->verts;
  params.detailVertsCount = p.detail->nverts;
  params.detailTris = p.detail->tris;
  params.detailTriCount = p.detail->ntris;
  // Detour wants these three in metres, not the cell counts held in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  // The vertices are stored as cell steps from the polygon mesh's own minimum corner, so the
  // bounds must come from there.
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  // The tile is a separate dtAlloc block with its own copy of the data, so it outlives the Recast
  // parts. Its release falls to whoever receives it.
  if (!dtCreateNavMeshData(&params, &tile.data, &tile.size))
    return error = "Detour tile could not be made", false;
  return true;
}

}  // namespace

bool NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavBuildSettings& settings, Tile& tile,
                           std::string& error) {
  if (geometry.triangles.empty()) return error = "no geometry", false;
  rcContext ctx(false);
  const rcConfig cfg = MakeConfig(geometry, settings);
  RecastParts parts;
  // Stops at the first stage that returns false, leaving that stage's message in `error`.
  return Voxelise(ctx, geometry, cfg, parts, error) && Polygonise(ctx, cfg, parts, error) &&
         Pack(cfg, settings, parts, tile, error);
}

}  // namespace gv
