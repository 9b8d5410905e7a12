/*
 * Turns a triangle list into distinct vertices and indices, keeps both in GL buffers under one
 * vertex array, and draws ranges of it as instances. The indices keep the list's order, so a range
 * of corners in the caller's list is the same range of indices. The mesh's own attributes are set
 * up on the first upload, while the instance attributes are pointed at the caller's buffer on each
 * draw.
 */
#include "platform/render/MeshBuffer.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "platform/render/Gl.hpp"

namespace gv {

namespace {

// Equal corners are equal bytes: the shapes are built from the same arithmetic each time.
struct VertexBytes {
  // Mixes in every byte of the vertex in the manner of FNV-1a. This relies on MeshVertex being
  // floats alone, without padding: padding bytes could differ between equal corners and keep them
  // from being shared.
  size_t operator()(const MeshVertex& v) const {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    size_t h = 1469598103934665603ull;
    for (size_t i = 0; i < sizeof(MeshVertex); ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
  }
  // Compares bytes so that it agrees with the hash. 0.0 and -0.0 therefore count as different,
  // which costs only a shared vertex.
  bool operator()(const MeshVertex& a, const MeshVertex& b) const { return std::memcmp(&a, &b, sizeof a) == 0; }
};

}  // namespace

// A square given as A B C, A C D becomes the vertices A B C D and the indices 0 1 2 0 2 3. An
// empty list gives an empty mesh.
IndexedMesh MeshBuffer::Indexed(const std::vector<MeshVertex>& triangles) {
  IndexedMesh mesh;
  mesh.indices.reserve(triangles.size());
  std::unordered_map<MeshVertex, uint32_t, VertexBytes, VertexBytes> seen;
  for (const MeshVertex& v : triangles) {
    // The current size is the index a new vertex gets from the push_back below; for a vertex
    // already seen, the stored index is kept.
    const auto [at, added] = seen.try_emplace(v, static_cast<uint32_t>(mesh.vertices.size()));
    if (added) mesh.vertices.push_back(v);
    mesh.indices.push_back(at->second);
  }
  return mesh;
}

// The names stay zero until the first Upload, so a buffer never filled makes no GL call here.
MeshBuffer::~MeshBuffer() {
  if (ebo_) glDeleteBuffers(1, &ebo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void MeshBuffer::Upload(const std::vector<MeshVertex>& triangles) {
  // A later Upload reuses these objects and replaces only their contents.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);  // part of the vertex array's state
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, look)));
  }
  const IndexedMesh mesh = Indexed(triangles);
  // This also brings back the mesh's own index buffer; without it the indices would go to
  // whichever vertex array was bound last.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  count_ = static_cast<int>(mesh.indices.size());
}

void MeshBuffer::DrawInstances(unsigned instances, int first, int count, int firstVertex, int vertexCount) const {
  if (firstVertex < 0 || firstVertex >= count_) return;
  // With 36 corners uploaded and firstVertex 30, a vertexCount of 12 is cut to 6, and -1 gives 6
  // as well.
  const int vertices = vertexCount < 0 ? count_ - firstVertex : std::min(vertexCount, count_ - firstVertex);
  if (vertices <= 0 || count <= 0) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  const GLsizei stride = sizeof(MeshInstance);
  // The first record is chosen by moving the attribute pointers: a record is 20 floats, so first =
  // 3 starts at byte 240.
  const size_t base = static_cast<size_t>(first) * sizeof(MeshInstance);
  // A mat4 attribute takes four locations, one for each column of four floats.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(4 + column);
    glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
    // Steps once per copy instead of once per vertex.
    glVertexAttribDivisor(4 + column, 1);
  }
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, tint)));
  glVertexAttribDivisor(8, 1);
  glDrawElementsInstanced(GL_TRIANGLES, vertices, GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<size_t>(firstVertex) * sizeof(uint32_t)), count);
}

}  // namespace gv
