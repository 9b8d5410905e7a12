#pragma once

#include <vector>

#include "platform/math/Matrix4x4.hpp"
#include "platform/render/MeshBuffer.hpp"

namespace gv {

// The surface looks the lit shader knows; it patterns each with the world position.
enum class SurfaceLook { Plain = 0, Concrete = 1, Metal = 2, Sand = 3 };

// Triangles of the shapes everything is drawn from. The unit shapes are centred on the origin:
// the cube spans -0.5 .. 0.5, the sphere has radius 0.5, the cylinder radius 0.5 and height 1
// along Y. Every triangle's corners run counter-clockwise seen from the side its normals point
// to (by the coordinates' cross product), so faces turned away can be culled.
class MeshShapes {
 public:
  // Bit 2 * axis + side (side 1 for the face on the positive side) of each face of the unit cube.
  static constexpr int kAllFaces = 0x3f;
  static constexpr int FaceBit(int axis, bool positive) { return 1 << (axis * 2 + (positive ? 1 : 0)); }

  // The unit cube through `model`, appended with its normals turned the same way; only the faces
  // in `faces` (a thin panel on a wall needs only its front).
  static void AppendBox(std::vector<MeshVertex>& out, const Matrix4x4& model, const Color& color,
                        SurfaceLook look, int faces = kAllFaces);
  static std::vector<MeshVertex> UnitCube();
  static std::vector<MeshVertex> UnitSphere(int rings, int segments);
  static std::vector<MeshVertex> UnitCylinder(int segments);
};

}  // namespace gv
