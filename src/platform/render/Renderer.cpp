/*
 * Draws a frame in layers: the window is cleared, the 3D world goes in if there is a world and a
 * view of it, and the UI comes last at the window's full resolution. The world is drawn either
 * straight into the window or into a smaller offscreen target that is then stretched over it.
 * AddFrameTime feeds the controller that picks this scale, and drewWorld_ tells it whether the
 * last frame had a 3D scene to measure. Create has to succeed before anything is drawn.
 */
#include "platform/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/Gl.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/UiRenderer.hpp"

namespace gv {

namespace {
constexpr float kSmallShadowsBelowScale = 0.75f;  // of the window
constexpr int kSmallShadowMapSize = 1024;         // texels a side
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->meshes_ = std::make_unique<MeshRenderer>();
  r->figures_ = std::make_unique<FigureRenderer>();
  r->ui_ = std::make_unique<UiRenderer>();
  if (!r->meshes_->Create(error) || !r->ui_->Create(error)) return nullptr;
  return r;
}

void Renderer::SetStaticBoxes(const std::vector<SceneBox>& boxes) {
  std::vector<MeshVertex> vertices;
  // A box is 6 faces of 2 triangles, 36 vertices, so the vector is allocated once.
  vertices.reserve(boxes.size() * 36);
  for (const SceneBox& b : boxes) MeshShapes::AppendBox(vertices, b.model, b.color, b.look);
  meshes_->SetStaticGeometry(vertices);
}

bool Renderer::ViewOfCamera(int width, int height, SceneView& view) const {
  if (const Camera* camera = Camera::main()) {
    view.view = camera->worldToCameraMatrix();
    view.projection = camera->projectionMatrix();
    view.cameraPosition = camera->transform()->position();
    return true;
  }
  // The height check keeps the aspect ratio below from dividing by zero.
  if (!settings.hasFallbackView || height <= 0) return false;  // menus without a 3D view: the UI alone
  // LookAt places the eye in the world; its inverse takes world points into the eye's space, which
  // is what a view matrix does.
  view.view = Matrix4x4::LookAt(settings.fallbackEye, settings.fallbackTarget, Vector3::up).inverse();
  view.projection =
      Matrix4x4::Perspective(60, static_cast<float>(width) / static_cast<float>(height), 0.3f, 1000);
  view.cameraPosition = settings.fallbackEye;
  return true;
}

void Renderer::SetUiLooks(UiLookResolver resolver) { ui_->SetLookResolver(std::move(resolver)); }

bool Renderer::WorldView(int width, int height, SceneView& view) const {
  // DrawWorld dereferences the current world without a check, so it may only run after this has
  // returned true.
  if (!World::currentOrNull() || !ViewOfCamera(width, height, view)) return false;
  view.lightDirection = settings.lightDirection.normalized();
  view.lightColor = settings.lightColor;
  view.ambientColor = settings.ambientColor;
  view.skyColor = settings.skyColor;
  view.shadows = settings.shadows;
  return true;
}

void Renderer::DrawWorld(const SceneView& view, int width, int height) {
  std::vector<ShapeInstance> shapes;
  figures_->Collect(*World::currentOrNull(), shapes);
  meshes_->Draw(view, shapes, width, height);
}

void Renderer::DrawScaledWorld(const SceneView& view, int width, int height) {
  const float scale = scale_.scale();
  if (scale >= 1) {
    DrawWorld(view, width, height);
    return;
  }
  // Fewer scene pixels need fewer shadow texels, and the shadow pass's fill does not scale
  // with the scene's resolution by itself.
  SceneView scaled = view;
  // At the controller's steps 0.7, 0.6 and 0.5 the small map is used; at 0.85 the view's own size
  // stays.
  scaled.shadowMapSize = scale < kSmallShadowsBelowScale ? kSmallShadowMapSize : view.shadowMapSize;
  // At least a pixel each way; the aspect stays the window's (the view was made for it).
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  // Rounded to the nearest pixel: a height of 768 at 0.7 gives 537.6, so 538.
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  std::string error;
  if (!target_.Bind(w, h, error)) {
    // Without the offscreen framebuffer the scene stays at full resolution for the rest of the run.
    Log::Warning(Cat(error, "; the 3D scene is drawn at full resolution"));
    // A controller pinned to 1 ignores frame times and takes the early return above, so Bind is
    // not tried again each frame. A failed Bind leaves the window's framebuffer bound, and the
    // draw below relies on that.
    scale_ = RenderScaleController::Pinned(1);
    DrawWorld(view, width, height);
    return;
  }
  glViewport(0, 0, w, h);
  // The offscreen target has its own colour and depth, which the clear in DrawFrame did not reach;
  // the clear colour set there still holds.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawWorld(scaled, w, h);
  target_.BlitToWindow(width, height);
}

void Renderer::AddFrameTime(double seconds) {
  // A frame without the 3D scene says nothing of its cost. The reset drops the measurements and
  // starts settling again, but keeps the current step.
  if (!drewWorld_) {
    scale_.Reset();
    return;
  }
  const float before = scale_.scale();
  const float after = scale_.AddFrame(seconds);
  if (after != before)
    Log::Info(Cat("render scale ", before, " -> ", after, " (3D scene at ", after * 100, "% of the window)"));
}

void Renderer::DrawFrame(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glClearColor(settings.skyColor.r * 0.3f, settings.skyColor.g * 0.3f, settings.skyColor.b * 0.3f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SceneView view;
  drewWorld_ = WorldView(width, height, view);
  if (drewWorld_) {
    lowestScale_ = std::min(lowestScale_, scale_.scale());
    DrawScaledWorld(view, width, height);
  }
  // Both ways of drawing the world end with the window's framebuffer bound, so the UI lands in the
  // window.
  ui_->Draw(width, height);
}

}  // namespace gv
