#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

// One vertex of the lit meshes: position and normal (world or model space), colour, and the
// surface look the fragment shader patterns it with (see SurfaceLook).
struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
  float r, g, b, a;
  float look;
};

// What each drawn copy of a mesh has of its own (the instanced attributes 4 to 8): the model
// matrix (column-major, model to world) and a tint multiplied into the vertex colours.
struct MeshInstance {
  float model[16];
  float tint[4];
};

// The corners of a triangle list, each distinct vertex once, and the triangles as indices into them.
struct IndexedMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three a triangle, in the list's order
};

// A vertex array with its buffers, drawn as indexed triangles: software GL shades a vertex that
// several triangles share once (a unit sphere has a fifth as many distinct corners as triangle
// corners). Uploaded once (a scene's static geometry, the unit shapes); never touched per frame.
class MeshBuffer {
 public:
  MeshBuffer() = default;
  ~MeshBuffer();
  MeshBuffer(const MeshBuffer&) = delete;
  MeshBuffer& operator=(const MeshBuffer&) = delete;

  // A triangle list (three corners a triangle).
  void Upload(const std::vector<MeshVertex>& triangles);
  // `count` copies in one call, their MeshInstance records `first` records into `instances` (a
  // GL array buffer): the triangle corners `firstVertex` .. `firstVertex + vertexCount` of the
  // uploaded list, or all of them from `firstVertex` (-1).
  void DrawInstances(unsigned instances, int first, int count, int firstVertex = 0, int vertexCount = -1) const;
  // Triangle corners uploaded.
  int vertexCount() const { return count_; }

  // The list with equal corners shared. Pure: no GL.
  static IndexedMesh Indexed(const std::vector<MeshVertex>& triangles);

 private:
  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
  int count_ = 0;
};

}  // namespace gv
