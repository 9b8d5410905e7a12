#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.hpp"
#include "platform/render/BoxVolumes.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/math/Matrix4x4.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/PassTimer.hpp"
#include "platform/render/RenderScaleController.hpp"
#include "platform/render/SceneTarget.hpp"
#include "platform/render/UiRenderer.hpp"

namespace gv {

class FigureRenderer;
struct SceneView;
class MeshRenderer;
class UiRenderer;

// A box of static scene geometry: the unit cube (-0.5 .. 0.5 on each axis) through `model` into
// the world, drawn in `color` with a surface look.
struct SceneBox {
  Matrix4x4 model;
  Color color = Color::white;
  SurfaceLook look = SurfaceLook::Concrete;
  int faces = MeshShapes::kAllFaces;  // the faces drawn (MeshShapes::FaceBit)
};

// The light and sky of the scene being played, and what can be switched while playing.
struct RenderSettings {
  bool shadows = true;
  Vector3 lightDirection{0.35f, -0.8f, 0.45f};  // where the sunlight travels, world axes
  Color lightColor{1, 0.97f, 0.9f, 1};          // colour times intensity
  Color ambientColor{0.4f, 0.4f, 0.4f, 1};
  Color skyColor{0.55f, 0.7f, 0.9f, 1};
  // Where the world is seen from while no main camera exists (a scene whose camera has not been
  // built): a plain look from `fallbackEye` at `fallbackTarget`, world metres.
  bool hasFallbackView = false;
  Vector3 fallbackEye{0, 6, -12};
  Vector3 fallbackTarget{0, 0, 10};
};

// Draws a frame of the current world: the sky, the static geometry handed over at each scene
// load, posed figures, particles, then every canvas of the UI. The 3D scene is drawn at a scale of
// the window's size chosen from the frame times (software GL pays for every shaded pixel), then
// stretched onto the window; the UI is drawn on top at full resolution. The caller owns the GL
// context.
class FrameRenderer {
 public:
  static std::unique_ptr<FrameRenderer> Create(std::string& error);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Uploads the scene's static boxes in one buffer; replaces the boxes of the last scene.
  void SetStaticBoxes(const std::vector<SceneBox>& boxes);
  // How the caller's images look where their sprites say nothing.
  void SetUiLooks(UiLookResolver resolver);
  // The item pictures images show by their sprite names (see UiRenderer::SetPictures).
  void SetPictures(PictureAtlas pictures);
  // How the caller's particle systems look (blood, dust, sparks ...).
  void SetParticleLooks(ParticleLookResolver resolver);
  // Which guns the caller's figures hold and carry.
  void SetFigureGear(FigureGearResolver resolver);
  // How the streaks of the caller's fast bodies look (tracers, rocket smoke).
  void SetTrailLooks(TrailLookResolver resolver);
  void SetFigurePoses(FigurePoseTable poses);  // which posture the animators' states show
  // The whole frame into the default framebuffer of width x height pixels.
  void DrawFrame(int width, int height);

  // How the scale of the 3D scene is chosen (adaptive from full resolution unless set).
  void SetScaleController(const RenderScaleController& controller) { scale_ = controller; }
  // The largest scale the adaptive choice may take (see RenderScaleController::SetCeiling).
  void SetSceneScaleCeiling(float ceiling) { scale_.SetCeiling(ceiling); }
  // The wall-clock seconds of the frame just drawn, for the scale. Frames without the 3D scene
  // (menus, the loading panel) say nothing of its cost and restart the measurement.
  void AddFrameTime(double seconds);
  // Restarts the measurement (after a scene load, whose long frame says nothing of drawing).
  void ResetFrameTimes() { scale_.Reset(); }
  // The fraction of the window's size the 3D scene is drawn at next.
  float sceneScale() const { return scale_.scale(); }
  // The smallest scale the 3D scene has been drawn at, 1 before it was ever drawn.
  float lowestSceneScale() const { return lowestScale_; }
  // The per-pass timing of GUNVALE_PASS_TIMES=1; the caller marks what it does after drawing.
  PassTimer& passTimer() { return timer_; }

  // Where a world text at `position` (world metres) is drawn on a window of width x height, and
  // its font pixels per reference unit from its distance; false when it is behind the camera or
  // off the window. Pure: no GL.
  static bool ProjectLabel(const SceneView& view, const Vector3& position, int width, int height,
                           WorldLabel& label);

  RenderSettings settings;

 private:
  FrameRenderer();
  bool WorldView(int width, int height, SceneView& view) const;
  void DrawWorld(const SceneView& view, int width, int height);
  void UpdateInsideBoxes(const SceneView& view);
  void DrawScaledWorld(const SceneView& view, int width, int height);
  bool ViewOfCamera(int width, int height, SceneView& view) const;
  std::vector<WorldLabel> WorldLabels(const SceneView& view, int width, int height) const;
  std::unique_ptr<MeshRenderer> meshes_;
  std::unique_ptr<FigureRenderer> figures_;
  std::unique_ptr<UiRenderer> ui_;
  SceneTarget target_;
  // The scene's boxes, and those the camera was inside at the last frame (see BoxVolumes).
  std::vector<SceneBox> boxes_;
  BoxVolumes boxVolumes_;
  std::vector<int> insideBoxes_;
  PassTimer timer_;
  RenderScaleController scale_;
  bool drewWorld_ = false;  // in the last frame
  float lowestScale_ = 1;
};

}  // namespace gv
