#pragma once

#include <string>
#include <vector>

#include "platform/render/GlProgram.hpp"
#include "platform/render/LitShader.hpp"
#include "platform/render/MeshBuffer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/PassTimer.hpp"
#include "platform/render/ShadowDirtyCells.hpp"

namespace gv {

// The light and camera of one 3D frame.
struct SceneView {
  Matrix4x4 view;        // world to the camera's view space (+Z forward)
  Matrix4x4 projection;  // view space to GL clip space
  Vector3 cameraPosition;
  Vector3 lightDirection{0.35f, -0.8f, 0.45f};  // where the sunlight travels, world axes, unit
  Color lightColor{1, 0.97f, 0.9f, 1};          // times intensity
  Color ambientColor{0.4f, 0.4f, 0.4f, 1};
  Color skyColor{0.55f, 0.7f, 0.9f, 1};
  bool shadows = true;
  int shadowMapSize = 2048;  // texels a side; smaller with the scene's resolution
  float nearPlane = 0.3f;  // metres from the camera
};

// One posed unit shape of this frame (figures, particles, props that move).
struct ShapeInstance {
  // A puff is a sphere of few triangles, for the many small round things of a frame (particles,
  // smoke) that are a few pixels across.
  enum class Kind { Cube, Sphere, Cylinder, Puff };
  Kind kind = Kind::Cube;
  Matrix4x4 model;
  Color color = Color::white;
  bool castsShadow = true;  // puffs and sparks do not: many small spheres, no shadow worth drawing
};

// The lit 3D part of a frame: a sky, the scene's static boxes (one buffer uploaded per scene
// load), the frame's shapes, and a shadow map from the directional light that can be switched off.
class MeshRenderer {
 public:
  bool Create(std::string& error);
  ~MeshRenderer();

  // Where the passes report their times; none by default.
  void SetPassTimer(PassTimer* timer) { timer_ = timer; }
  void SetStaticGeometry(const std::vector<MeshVertex>& worldVertices);
  // Static boxes the camera is inside (or about to cut open with its near plane): their inner
  // faces, which the lit pass culls as turned away, are drawn too. Empty for none.
  void SetInsideGeometry(const std::vector<MeshVertex>& worldVertices);
  void Draw(const SceneView& view, const std::vector<ShapeInstance>& shapes, int width, int height);

 private:
  void DrawSky(const SceneView& view);
  void Mark(const char* pass) const;
  Matrix4x4 LightViewProjection(const SceneView& view) const;
  void ResizeShadowMap(int size);  // texels a side; the texture stays the framebuffer's attachment
  void DrawShadowMap(const Matrix4x4& lightViewProjection);
  void DrawCasters(const Matrix4x4& lightViewProjection, bool withStatic, bool withShapes);
  // The cells of the shadow map this frame's moving casters cover.
  void MarkCasterCells(const Matrix4x4& lightViewProjection);
  // The frame's shapes into the instance buffer, one batch a unit shape after the static one.
  void UploadInstances(const std::vector<ShapeInstance>& shapes);
  // The shadow casters' depths: the static geometry and/or the frame's shapes that cast.
  void DrawCasterGeometry(bool withStatic, bool withShapes) const;
  // Every batch with the lit program of its look.
  void DrawLitGeometry(bool shadows) const;
  // The inner faces of the boxes the camera is inside.
  void DrawInsideFaces(bool shadows) const;
  const MeshBuffer& BufferOf(ShapeInstance::Kind kind) const;

  LitShader lit_;
  GlProgram depth_, sky_;
  MeshBuffer static_, cube_, sphere_, cylinder_, puff_;
  unsigned skyVao_ = 0;
  unsigned instanceVbo_ = 0;  // the frame's MeshInstance records
  struct Batch {
    const MeshBuffer* mesh;
    int first, count;  // MeshInstance records
    int casters;       // the first `casters` of them cast shadows
    bool isStatic;
    SurfaceLook look;
    int firstVertex, vertexCount;  // of the mesh; -1: all of it
  };
  // The static geometry's vertices of one look, one after the other in its buffer.
  struct LookRange {
    SurfaceLook look;
    int firstVertex, vertexCount;
  };
  // Uploads whole triangles grouped by look into `buffer`; returns the looks' ranges.
  static std::vector<LookRange> UploadByLook(const std::vector<MeshVertex>& worldVertices, MeshBuffer& buffer);
  std::vector<LookRange> staticLooks_, insideLooks_;
  MeshBuffer inside_;
  std::vector<MeshInstance> instances_;
  std::vector<Batch> batches_;
  unsigned shadowFbo_ = 0, shadowTexture_ = 0;  // the frame's map: static depths, then moving shapes
  unsigned staticShadowFbo_ = 0, staticShadowTexture_ = 0;  // the static boxes alone
  Matrix4x4 staticLight_;  // the light's view-projection the static map was drawn with
  bool staticShadowValid_ = false;
  ShadowDirtyCells casterCells_;  // where shadowTexture_ differs from staticShadowTexture_
  PassTimer* timer_ = nullptr;
  int shadowMapSize_ = 0;  // texels a side of shadowTexture_
};

}  // namespace gv
