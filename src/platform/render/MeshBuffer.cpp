#include "platform/render/MeshBuffer.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/render/Gl.hpp"

namespace gv {

MeshBuffer::~MeshBuffer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void MeshBuffer::Upload(const std::vector<MeshVertex>& vertices) {
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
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
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  count_ = static_cast<int>(vertices.size());
}

void MeshBuffer::DrawInstances(unsigned instances, int first, int count, int firstVertex, int vertexCount) const {
  if (firstVertex < 0 || firstVertex >= count_) return;
  const int vertices = vertexCount < 0 ? count_ - firstVertex : std::min(vertexCount, count_ - firstVertex);
  if (vertices <= 0 || count <= 0) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  const GLsizei stride = sizeof(MeshInstance);
  const size_t base = static_cast<size_t>(first) * sizeof(MeshInstance);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(4 + column);
    glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
    glVertexAttribDivisor(4 + column, 1);
  }
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, tint)));
  glVertexAttribDivisor(8, 1);
  glDrawArraysInstanced(GL_TRIANGLES, firstVertex, vertices, count);
}

void MeshBuffer::Draw() const {
  if (count_ == 0) return;
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, count_);
}

}  // namespace gv
