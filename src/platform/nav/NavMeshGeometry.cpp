/*
 * Turns boxes into the vertex, index and area arrays that Recast takes, and separately hashes the
 * same input to name the result. Each box contributes six faces through AddFace, which makes 24
 * vertices and 12 triangles, as faces share no vertices. The hash covers the boxes and settings,
 * not the code that makes triangles from them.
 */
#include "platform/nav/NavMeshGeometry.hpp"

#include <Recast.h>

#include <cmath>
#include <cstring>

#include "platform/core/Fnv1a.hpp"
#include "platform/math/Quaternion.hpp"

namespace gv {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The six faces of a unit box: outward normal and four corners (signs of the half extents).
struct Face {
  Vector3 normal;
  Vector3 corners[4];
};
const Face kFaces[6] = {
    {{0, 1, 0}, {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
    {{0, -1, 0}, {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}}},
    {{1, 0, 0}, {{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}},
    {{-1, 0, 0}, {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}},
    {{0, 0, 1}, {{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}}},
    {{0, 0, -1}, {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}},
};

// Corner signs are scaled by the half size, then rotated, then moved to the centre. For a size of
// (2, 4, 6), corner (1, 1, -1) becomes (1, 2, -3) before rotation.
void AddFace(NavMeshGeometry& g, const NavBox& box, const Quaternion& rotation, const Face& face,
             float minUpY) {
  const int base = static_cast<int>(g.vertices.size() / 3);
  const Vector3 half = box.size * 0.5f;
  for (const Vector3& c : face.corners) {
    const Vector3 p = box.center + rotation * Vector3::Scale(c, half);
    g.vertices.insert(g.vertices.end(), {p.x, p.y, p.z});
  }
  // Splits the quad along its first diagonal: with base 4 the triangles are 4, 5, 6 and 4, 6, 7.
  g.triangles.insert(g.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  // The y of a rotated unit normal is the cosine of its tilt from up, so steeper means smaller.
  // With a maxSlope of 45 the limit is about 0.707: a face tilted 30 degrees (0.866) passes and
  // one at 60 (0.5) does not.
  const bool walkable = (rotation * face.normal).y >= minUpY;
  const unsigned char area = walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
  g.areas.insert(g.areas.end(), {area, area});
}

// Mixes the exact bits, so even the smallest change in a value gives another hash.
void HashFloat(uint64_t& h, float f) {
  if (f == 0.0f) f = 0.0f;  // -0 and +0 are the same geometry
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  Fnv1a::Mix(h, &bits, sizeof bits);
}

void HashVector(uint64_t& h, const Vector3& v) {
  HashFloat(h, v.x);
  HashFloat(h, v.y);
  HashFloat(h, v.z);
}

}  // namespace

NavMeshGeometry NavMeshGeometry::FromBoxes(const std::vector<NavBox>& boxes,
                                           const NavBuildSettings& settings) {
  NavMeshGeometry g;
  const float minUpY = std::cos(settings.maxSlope * kDegToRad);
  for (const NavBox& box : boxes) {
    const Quaternion rotation = Quaternion::Euler(box.eulerAngles);
    for (const Face& face : kFaces) AddFace(g, box, rotation, face, minUpY);
  }
  return g;
}

// The order of the boxes counts. A new setting that affects the mesh has to join the list below,
// or meshes built with different values of it would share a hash.
uint64_t NavMeshGeometry::Hash(const std::vector<NavBox>& boxes, const NavBuildSettings& settings) {
  uint64_t h = Fnv1a::kOffsetBasis;
  for (float f : {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.maxSlope,
                  settings.cellSize, settings.cellHeight}) {
    HashFloat(h, f);
  }
  const uint64_t count = boxes.size();
  Fnv1a::Mix(h, &count, sizeof count);
  for (const NavBox& box : boxes) {
    HashVector(h, box.center);
    HashVector(h, box.size);
    HashVector(h, box.eulerAngles);
  }
  return h;
}

}  // namespace gv
