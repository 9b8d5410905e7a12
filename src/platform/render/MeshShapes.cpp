/*
 * Builds plain triangle lists, with no index list, for a box under any model matrix and for a unit
 * cube, sphere and cylinder. Each builder emits corners in whatever order its loops give, with the
 * intended normals, and then a last pass reorders each triangle to agree with those normals. That
 * pass must come after the vertices are appended, and it trusts the normals, so a wrong normal
 * also flips the winding.
 */
#include "platform/render/MeshShapes.hpp"

#include <cmath>
#include <utility>

#include "platform/math/Mathf.hpp"

namespace gv {
namespace {

MeshVertex Vertex(const Vector3& p, const Vector3& n, const Color& c, SurfaceLook look) {
  return {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, static_cast<float>(look)};
}

void Quad(std::vector<MeshVertex>& out, const Vector3 (&p)[4], const Vector3& n, const Color& c,
          SurfaceLook look) {
  // Two triangles share the diagonal from p[0] to p[2], so the corners must go round the quad's
  // edge; a full box comes to 36 vertices.
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(Vertex(p[i], n, c, look));
}

Vector3 PositionOf(const MeshVertex& v) { return {v.px, v.py, v.pz}; }

// Each triangle from `from` on turned so its corners run one way round seen from where its normals
// point, whatever mirror the model had: the renderer culls the faces that look away.
void FaceOutward(std::vector<MeshVertex>& triangles, size_t from) {
  for (size_t t = from; t + 3 <= triangles.size(); t += 3) {
    const MeshVertex* v = &triangles[t];
    const Vector3 normal(v[0].nx + v[1].nx + v[2].nx, v[0].ny + v[1].ny + v[2].ny, v[0].nz + v[1].nz + v[2].nz);
    const Vector3 facing =
        Vector3::Cross(PositionOf(v[1]) - PositionOf(v[0]), PositionOf(v[2]) - PositionOf(v[0]));
    // Swapping two corners reverses the winding. For the cube's -X face the corners give a cross
    // product along +X against normals along -X, so the dot is negative and they swap. A triangle
    // of zero area gives 0 and stays as it is.
    if (Vector3::Dot(facing, normal) < 0) std::swap(triangles[t + 1], triangles[t + 2]);
  }
}

}  // namespace

void MeshShapes::AppendBox(std::vector<MeshVertex>& out, const Matrix4x4& model, const Color& color,
                           SurfaceLook look, int faces) {
  // The normals go through the inverse transpose so a stretched box still lights correctly.
  const size_t first = out.size();
  const Matrix4x4 normalMatrix = model.inverse().transpose();
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-0.5f, 0.5f}) {
      if (!(faces & FaceBit(axis, side > 0))) continue;
      Vector3 n;
      (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = side * 2;
      // The other two axes in cyclic order: axis 1 gives u = 2 and v = 0.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vector3 corners[4];
      const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      for (int i = 0; i < 4; ++i) {
        float c[3];
        c[axis] = side;
        c[u] = us[i];
        c[v] = vs[i];
        corners[i] = model.MultiplyPoint3x4({c[0], c[1], c[2]});
      }
      // Normalized because scale changes the length: a stretch of 4 along the axis leaves a normal
      // of 0.25.
      Quad(out, corners, normalMatrix.MultiplyVector(n).normalized(), color, look);
    }
  }
  // Starts at this box's first vertex, leaving triangles already in `out` alone.
  FaceOutward(out, first);
}

std::vector<MeshVertex> MeshShapes::UnitCube() {
  std::vector<MeshVertex> out;
  AppendBox(out, Matrix4x4::identity, Color::white, SurfaceLook::Plain);
  return out;
}

std::vector<MeshVertex> MeshShapes::UnitSphere(int rings, int segments) {
  std::vector<MeshVertex> out;
  auto point = [&](int ring, int seg) {
    const float theta = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
    const float phi = 2 * Mathf::PI * static_cast<float>(seg) / static_cast<float>(segments);
    return Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // At the poles two corners of the quad meet, so one of its two triangles has practically no
      // area.
      const Vector3 q[4] = {point(r, s), point(r + 1, s), point(r + 1, s + 1), point(r, s + 1)};
      for (int i : {0, 1, 2, 0, 2, 3})
        out.push_back(Vertex(q[i] * 0.5f, q[i], Color::white, SurfaceLook::Plain));
    }
  }
  FaceOutward(out, 0);
  return out;
}

std::vector<MeshVertex> MeshShapes::UnitCylinder(int segments) {
  std::vector<MeshVertex> out;
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2 * Mathf::PI * static_cast<float>(s + 1) / static_cast<float>(segments);
    const Vector3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    const Vector3 side[4] = {d0 * 0.5f + Vector3(0, -0.5f, 0), d1 * 0.5f + Vector3(0, -0.5f, 0),
                             d1 * 0.5f + Vector3(0, 0.5f, 0), d0 * 0.5f + Vector3(0, 0.5f, 0)};
    // Radial normals at each corner, shared with the neighbouring segment, make the side shade as
    // round.
    const Vector3 n[4] = {d0, d1, d1, d0};
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(Vertex(side[i], n[i], Color::white, SurfaceLook::Plain));
    for (float y : {-0.5f, 0.5f}) {
      const Vector3 cap[3] = {{0, y, 0}, d0 * 0.5f + Vector3(0, y, 0), d1 * 0.5f + Vector3(0, y, 0)};
      for (const Vector3& p : cap) out.push_back(Vertex(p, {0, y * 2, 0}, Color::white, SurfaceLook::Plain));
    }
  }
  FaceOutward(out, 0);
  return out;
}

}  // namespace gv
