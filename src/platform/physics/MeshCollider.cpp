/*
 * Builds a Bullet triangle tree from the indexed mesh and finds nearest points by testing each
 * triangle in turn. Both paths scale the vertices themselves and skip the same invalid triangles,
 * so queries match the shape. The triangle data lives in `mesh_`, because the Bullet shape only
 * points to it and must not outlast it.
 */
#include "platform/physics/MeshCollider.hpp"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <limits>

#include "platform/core/Log.hpp"
#include "platform/physics/BulletMath.hpp"

namespace gv {

namespace {
// The point of triangle abc nearest to p, by the triangle's Voronoi regions.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  // The dot products d1 to d6 place p along ab and ac as seen from each corner; corners and edges
  // are ruled out first, leaving the interior for last.
  Vector3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  Vector3 bp = p - b;
  float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  // For a = (0,0,0), b = (2,0,0), c = (0,2,0) and p = (1,-1,0): d1 = 2, d3 = -2 and vc = -8, so
  // the answer is halfway along ab, (1,0,0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - c;
  float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Here p projects inside the triangle, and va, vb and vc, divided by their sum, are the weights
  // of the corners.
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
  mesh_ = std::make_unique<btTriangleMesh>();
  int count = static_cast<int>(vertices.size());
  // Stops before an incomplete last triple: seven indices make two triangles, and an empty list
  // makes none.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
    if (std::min({ia, ib, ic}) < 0 || std::max({ia, ib, ic}) >= count) {
      Log::Error(Cat("MeshCollider on '", name(), "': triangle ", i / 3, " names a vertex outside 0..",
                     count - 1, "; skipped"));
      continue;
    }
    mesh_->addTriangle(ToBt(Vector3::Scale(vertices[ia], scale)), ToBt(Vector3::Scale(vertices[ib], scale)),
                       ToBt(Vector3::Scale(vertices[ic], scale)));
  }
  // Bullet cannot build a tree of no triangles.
  if (mesh_->getNumTriangles() == 0) return std::make_unique<btEmptyShape>();
  // The flag asks for quantized bounding boxes, which make the tree smaller.
  return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

Vector3 MeshCollider::ClosestPointLocal(const Vector3& local, const Vector3& scale) const {
  // Stays the answer when no valid triangle exists.
  Vector3 best = local;
  float bestDistance = std::numeric_limits<float>::max();
  int count = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
    // Skipped silently, as CreateShape already logs such triangles.
    if (std::min({ia, ib, ic}) < 0 || std::max({ia, ib, ic}) >= count) continue;
    Vector3 p = ClosestOnTriangle(local, Vector3::Scale(vertices[ia], scale),
                                  Vector3::Scale(vertices[ib], scale), Vector3::Scale(vertices[ic], scale));
    // Squared distances order the same way and save a root; the strict comparison keeps the
    // earlier triangle on a tie.
    float d = (p - local).sqrMagnitude();
    if (d < bestDistance) bestDistance = d, best = p;
  }
  return best;
}

}  // namespace gv
