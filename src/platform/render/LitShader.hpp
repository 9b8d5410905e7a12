#pragma once

#include <string>

#include "platform/render/GlProgram.hpp"
#include "platform/render/MeshShapes.hpp"

namespace gv {

struct SceneView;

// The lit shader of the 3D scene, built once for each surface look with and without the sunlight's
// shadows. Software GL runs every side of every branch for each pixel, so a shader that chose the
// look by a vertex attribute paid for all the patterns on every pixel; one program a look carries
// only its own pattern, and the unpatterned shapes (figures, particles) none.
class LitShader {
 public:
  static constexpr int kLooks = 4;  // SurfaceLook::Plain .. SurfaceLook::Sand

  bool Create(std::string& error);
  // The program of `look`, its frame uniforms set by the last SetFrame.
  const GlProgram& Program(SurfaceLook look, bool shadows) const;
  // The camera, light and fog of this frame into every program; the shadow map on texture unit 0.
  void SetFrame(const SceneView& view, const Matrix4x4& lightViewProjection) const;

 private:
  GlProgram programs_[2][kLooks];  // [shadows][look]
};

}  // namespace gv
