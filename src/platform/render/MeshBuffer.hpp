#pragma once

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

// A vertex array with its buffer, drawn as triangles. Uploaded once (a scene's static geometry,
// the unit shapes); never touched per frame.
class MeshBuffer {
 public:
  MeshBuffer() = default;
  ~MeshBuffer();
  MeshBuffer(const MeshBuffer&) = delete;
  MeshBuffer& operator=(const MeshBuffer&) = delete;

  void Upload(const std::vector<MeshVertex>& vertices);
  void Draw() const;
  // `count` copies in one call, their MeshInstance records `first` records into `instances` (a
  // GL array buffer): of `vertexCount` vertices from `firstVertex`, or all of them (-1).
  void DrawInstances(unsigned instances, int first, int count, int firstVertex = 0, int vertexCount = -1) const;
  int vertexCount() const { return count_; }

 private:
  unsigned vao_ = 0, vbo_ = 0;
  int count_ = 0;
};

}  // namespace gv
