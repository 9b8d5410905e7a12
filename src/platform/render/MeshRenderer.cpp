#include "platform/render/MeshRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Gl.hpp"

namespace gv {
namespace {

constexpr int kShadowMapSize = 2048;            // texels a side, until a frame asks for another
constexpr float kShadowHalfExtent = 28;         // metres around the camera's focus the shadow map covers
constexpr float kShadowFocusAhead = 14;         // metres in front of the camera
// The shadow map's focus moves in steps of this many metres, so the static casters' map is
// drawn again only when the camera has gone a step (and their edges do not crawl meanwhile).
constexpr float kShadowFocusStep = 4;

const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
layout(location = 4) in mat4 aModel;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";
const char* kDepthFragment = "void main() {}\n";

// A triangle over the whole screen; each pixel's view ray picks its sky colour, so the horizon
// follows the camera's pitch.
const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: only where no geometry was drawn
}
)";
const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec4 uSky;
uniform vec3 uSun;
out vec4 fragColor;
// Software GL pays a polynomial for each pow on every sky pixel: the gradient's curve is a square
// root and the sun's narrow glow repeated squaring.
void main() {
  vec3 d = normalize(vRay);
  vec3 zenith = uSky.rgb * vec3(0.62, 0.75, 1.0);
  vec3 horizon = mix(uSky.rgb, vec3(1.0), 0.35);
  vec3 color = d.y < 0.0 ? mix(horizon, uSky.rgb * 0.55, clamp(-d.y * 3.0, 0.0, 1.0))
                         : mix(horizon, zenith, sqrt(d.y));
  float s16 = max(dot(d, -uSun), 0.0);
  s16 *= s16; s16 *= s16; s16 *= s16; s16 *= s16;
  float s128 = s16 * s16; s128 *= s128; s128 *= s128;
  color += vec3(1.0, 0.9, 0.7) * (s128 * s128 * s128 * s16);  // the 400th power
  fragColor = vec4(color, 1.0);
}
)";

// The triangles of a list reordered by area, smallest first. Software GL skips shading a block
// of pixels that the depth test has already hidden; the large faces (the ground, long walls)
// are mostly behind the smaller things in front of them, so they are best drawn last.
void SmallTrianglesFirst(std::vector<MeshVertex>& triangles) {
  struct Entry {
    float area;
    size_t first;
  };
  std::vector<Entry> order;
  order.reserve(triangles.size() / 3);
  for (size_t t = 0; t + 3 <= triangles.size(); t += 3) {
    const MeshVertex* v = &triangles[t];
    const Vector3 a(v[0].px, v[0].py, v[0].pz), b(v[1].px, v[1].py, v[1].pz), c(v[2].px, v[2].py, v[2].pz);
    order.push_back({Vector3::Cross(b - a, c - a).magnitude(), t});
  }
  std::stable_sort(order.begin(), order.end(), [](const Entry& x, const Entry& y) { return x.area < y.area; });
  std::vector<MeshVertex> sorted;
  sorted.reserve(triangles.size());
  for (const Entry& e : order)
    sorted.insert(sorted.end(), triangles.begin() + static_cast<std::ptrdiff_t>(e.first),
                  triangles.begin() + static_cast<std::ptrdiff_t>(e.first + 3));
  triangles = std::move(sorted);
}

// Of the model's turn and scale: below zero when it mirrors.
float Determinant3x3(const Matrix4x4& m) {
  return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
         m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

}  // namespace

bool MeshRenderer::Create(std::string& error) {
  if (!lit_.Create(error)) return false;
  if (!depth_.Build("shadow depth", kDepthVertex, kDepthFragment, error)) return false;
  if (!sky_.Build("sky", kSkyVertex, kSkyFragment, error)) return false;
  cube_.Upload(MeshShapes::UnitCube());
  sphere_.Upload(MeshShapes::UnitSphere(6, 10));
  puff_.Upload(MeshShapes::UnitSphere(4, 8));
  cylinder_.Upload(MeshShapes::UnitCylinder(16));
  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &instanceVbo_);

  for (int i = 0; i < 2; ++i) {
    unsigned& texture = i == 0 ? shadowTexture_ : staticShadowTexture_;
    unsigned& fbo = i == 0 ? shadowFbo_ : staticShadowFbo_;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map nothing casts: its border is the far depth, which lights whatever it is compared with.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float farDepth[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farDepth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
  }
  ResizeShadowMap(kShadowMapSize);
  for (unsigned fbo : {shadowFbo_, staticShadowFbo_}) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           fbo == shadowFbo_ ? shadowTexture_ : staticShadowTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      error = "the shadow map's framebuffer is incomplete on this driver";
      return false;
    }
  }
  return true;
}

MeshRenderer::~MeshRenderer() {
  for (unsigned fbo : {shadowFbo_, staticShadowFbo_})
    if (fbo) glDeleteFramebuffers(1, &fbo);
  for (unsigned texture : {shadowTexture_, staticShadowTexture_})
    if (texture) glDeleteTextures(1, &texture);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

std::vector<MeshRenderer::LookRange> MeshRenderer::UploadByLook(const std::vector<MeshVertex>& worldVertices,
                                                                MeshBuffer& buffer) {
  // Whole triangles grouped by look, so each look is one range drawn with its own program; a look
  // MeshShapes never writes is drawn plain rather than lost.
  std::vector<MeshVertex> byLook[LitShader::kLooks];
  for (size_t t = 0; t + 3 <= worldVertices.size(); t += 3) {
    const int look = static_cast<int>(worldVertices[t].look + 0.5f);
    std::vector<MeshVertex>& bucket = byLook[look >= 0 && look < LitShader::kLooks ? look : 0];
    bucket.insert(bucket.end(), worldVertices.begin() + static_cast<std::ptrdiff_t>(t),
                  worldVertices.begin() + static_cast<std::ptrdiff_t>(t + 3));
  }
  std::vector<MeshVertex> all;
  all.reserve(worldVertices.size());
  std::vector<LookRange> ranges;
  for (int look = 0; look < LitShader::kLooks; ++look) {
    if (byLook[look].empty()) continue;
    SmallTrianglesFirst(byLook[look]);
    ranges.push_back({static_cast<SurfaceLook>(look), static_cast<int>(all.size()), static_cast<int>(byLook[look].size())});
    all.insert(all.end(), byLook[look].begin(), byLook[look].end());
  }
  buffer.Upload(all);
  return ranges;
}

void MeshRenderer::SetStaticGeometry(const std::vector<MeshVertex>& worldVertices) {
  staticLooks_ = UploadByLook(worldVertices, static_);
  staticShadowValid_ = false;
  insideLooks_.clear();
}

void MeshRenderer::SetInsideGeometry(const std::vector<MeshVertex>& worldVertices) {
  insideLooks_ = UploadByLook(worldVertices, inside_);
}

const MeshBuffer& MeshRenderer::BufferOf(ShapeInstance::Kind kind) const {
  switch (kind) {
    case ShapeInstance::Kind::Sphere: return sphere_;
    case ShapeInstance::Kind::Cylinder: return cylinder_;
    case ShapeInstance::Kind::Puff: return puff_;
    default: return cube_;
  }
}

Matrix4x4 MeshRenderer::LightViewProjection(const SceneView& view) const {
  const Matrix4x4 cameraToWorld = view.view.inverse();
  const Vector3 forward = cameraToWorld.MultiplyVector(Vector3::forward).normalized();
  Vector3 focus = view.cameraPosition + forward * kShadowFocusAhead;
  focus = Vector3(std::round(focus.x / kShadowFocusStep), std::round(focus.y / kShadowFocusStep),
                  std::round(focus.z / kShadowFocusStep)) *
          kShadowFocusStep;
  const Vector3 eye = focus - view.lightDirection * 80.0f;
  const Vector3 up = std::abs(view.lightDirection.y) > 0.95f ? Vector3::forward : Vector3::up;
  const Matrix4x4 lightView = Matrix4x4::LookAt(eye, focus, up).inverse();
  return Matrix4x4::Ortho(-kShadowHalfExtent, kShadowHalfExtent, -kShadowHalfExtent, kShadowHalfExtent, 1,
                          180) *
         lightView;
}

void MeshRenderer::UploadInstances(const std::vector<ShapeInstance>& shapes) {
  instances_.clear();
  batches_.clear();
  auto add = [this](const Matrix4x4& model, const Color& tint) {
    MeshInstance instance;
    std::copy(std::begin(model.m), std::end(model.m), std::begin(instance.model));
    // A mirroring model would turn the faces inside out for the culling; the unit shapes are
    // symmetric across their X axis, so undoing the mirror there draws the same shape.
    if (Determinant3x3(model) < 0)
      for (int row = 0; row < 3; ++row) instance.model[row] = -instance.model[row];
    instance.tint[0] = tint.r;
    instance.tint[1] = tint.g;
    instance.tint[2] = tint.b;
    instance.tint[3] = tint.a;
    instances_.push_back(instance);
  };
  // The static geometry is in world space already: one copy, untinted, a batch a look.
  add(Matrix4x4::identity, Color::white);
  for (const LookRange& range : staticLooks_)
    batches_.push_back({&static_, 0, 1, 1, true, range.look, range.firstVertex, range.vertexCount});
  // Per unit shape the casters come first, so the shadow pass draws a prefix of the batch.
  for (ShapeInstance::Kind kind : {ShapeInstance::Kind::Cube, ShapeInstance::Kind::Sphere,
                                   ShapeInstance::Kind::Cylinder, ShapeInstance::Kind::Puff}) {
    const int first = static_cast<int>(instances_.size());
    for (const ShapeInstance& s : shapes)
      if (s.kind == kind && s.castsShadow) add(s.model, s.color);
    const int casters = static_cast<int>(instances_.size()) - first;
    for (const ShapeInstance& s : shapes)
      if (s.kind == kind && !s.castsShadow) add(s.model, s.color);
    const int count = static_cast<int>(instances_.size()) - first;
    if (count > 0) batches_.push_back({&BufferOf(kind), first, count, casters, false, SurfaceLook::Plain, 0, -1});
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
               instances_.data(), GL_STREAM_DRAW);
}

void MeshRenderer::DrawCasterGeometry(bool withStatic, bool withShapes) const {
  // Depth alone: the static looks together, in one call.
  if (withStatic && !staticLooks_.empty()) static_.DrawInstances(instanceVbo_, 0, 1);
  if (!withShapes) return;
  for (const Batch& b : batches_)
    if (!b.isStatic && b.casters > 0) b.mesh->DrawInstances(instanceVbo_, b.first, b.casters);
}

void MeshRenderer::DrawLitGeometry(bool shadows) const {
  // The static batches come first: their time and the shapes' are reported apart.
  bool staticMarked = false;
  for (const Batch& b : batches_) {
    if (!b.isStatic && !staticMarked) {
      DrawInsideFaces(shadows);
      Mark("lit static");
      staticMarked = true;
    }
    if (b.count <= 0) continue;
    lit_.Program(b.look, shadows).Use();
    b.mesh->DrawInstances(instanceVbo_, b.first, b.count, b.firstVertex, b.vertexCount);
  }
  if (!staticMarked) DrawInsideFaces(shadows);
  Mark(staticMarked ? "lit shapes" : "lit static");
}

void MeshRenderer::DrawInsideFaces(bool shadows) const {
  if (insideLooks_.empty()) return;
  // The faces the lit pass culled: those turned away, seen from within the box.
  glCullFace(GL_FRONT);
  for (const LookRange& range : insideLooks_) {
    lit_.Program(range.look, shadows).Use();
    inside_.DrawInstances(instanceVbo_, 0, 1, range.firstVertex, range.vertexCount);
  }
  glCullFace(GL_BACK);
}

void MeshRenderer::ResizeShadowMap(int size) {
  for (unsigned texture : {shadowTexture_, staticShadowTexture_}) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  }
  shadowMapSize_ = size;
  staticShadowValid_ = false;
}

void MeshRenderer::DrawCasters(const Matrix4x4& lightViewProjection, bool withStatic, bool withShapes) {
  depth_.Use();
  depth_.Set("uViewProjection", lightViewProjection);
  // Both faces: closed boxes, pushed back a little so the lit faces do not shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  DrawCasterGeometry(withStatic, withShapes);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshRenderer::DrawShadowMap(const Matrix4x4& lightViewProjection) {
  // The scene may be drawn offscreen: back to whichever framebuffer was bound.
  GLint sceneFbo = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &sceneFbo);
  glViewport(0, 0, shadowMapSize_, shadowMapSize_);
  // The level's boxes are most of the casters and never move: their depths are drawn once per
  // light position and copied each frame, under the frame's moving shapes.
  if (!staticShadowValid_ || !(lightViewProjection == staticLight_)) {
    glBindFramebuffer(GL_FRAMEBUFFER, staticShadowFbo_);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(lightViewProjection, true, false);
    staticLight_ = lightViewProjection;
    staticShadowValid_ = true;
    casterCells_.MarkAll();
  }
  // Only where the last frame's moving casters were drawn does the map differ from the static one.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, staticShadowFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
  for (const ShadowDirtyCells::TexelRect& r : casterCells_.Rects(shadowMapSize_))
    glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width, r.y + r.height,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  Mark("shadow copy");
  MarkCasterCells(lightViewProjection);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  DrawCasters(lightViewProjection, false, true);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(sceneFbo));
}

void MeshRenderer::MarkCasterCells(const Matrix4x4& lightViewProjection) {
  casterCells_.Clear();
  for (const Batch& b : batches_) {
    if (b.isStatic) continue;
    for (int i = b.first; i < b.first + b.casters; ++i) {
      Matrix4x4 model;
      std::copy(std::begin(instances_[static_cast<size_t>(i)].model),
                std::end(instances_[static_cast<size_t>(i)].model), std::begin(model.m));
      const Matrix4x4 toMap = lightViewProjection * model;
      // Every unit shape lies inside the unit cube: its corners bound the shape on the map.
      float minX = 2, minY = 2, maxX = -2, maxY = -2;
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
          for (float z : {-0.5f, 0.5f}) {
            const Vector3 p = toMap.MultiplyPoint3x4({x, y, z});  // orthographic: w is 1
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
          }
      casterCells_.Mark(minX, minY, maxX, maxY, shadowMapSize_);
    }
  }
}

void MeshRenderer::Mark(const char* pass) const {
  if (timer_) timer_->Mark(pass);
}

void MeshRenderer::DrawSky(const SceneView& view) {
  glDepthMask(GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  sky_.Use();
  sky_.Set("uInverseViewProjection", (view.projection * view.view).inverse());
  sky_.Set("uSky", view.skyColor);
  sky_.Set("uSun", view.lightDirection);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void MeshRenderer::Draw(const SceneView& view, const std::vector<ShapeInstance>& shapes, int width,
                        int height) {
  glDisable(GL_CULL_FACE);  // the shadow map draws both faces (see DrawCasters)
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  const Matrix4x4 lightViewProjection = LightViewProjection(view);
  if (view.shadows && view.shadowMapSize > 0 && view.shadowMapSize != shadowMapSize_)
    ResizeShadowMap(view.shadowMapSize);
  UploadInstances(shapes);
  if (view.shadows) DrawShadowMap(lightViewProjection);
  Mark("shadow map");

  glViewport(0, 0, width, height);
  glClear(GL_DEPTH_BUFFER_BIT);
  // No depth pre-pass: on software GL the second pass over every vertex costs about what the
  // lit shader saves on the hidden fragments (measured on the busiest level).
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  lit_.SetFrame(view, lightViewProjection);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // Faces turned away from the camera are never seen (every shape is closed), and software GL
  // would shade them wherever they are drawn before the faces in front. The meshes run counter-
  // clockwise by their coordinates seen from outside; the view keeps the world's left-handed
  // axes, so on the window that is clockwise.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  DrawLitGeometry(view.shadows);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  DrawSky(view);
  Mark("sky");
}

}  // namespace gv
