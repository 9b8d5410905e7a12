#include "platform/render/FrameRenderer.hpp"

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
#include "platform/ui/Text.hpp"

namespace gv {

namespace {
constexpr float kSmallShadowsBelowScale = 0.75f;  // of the window
constexpr int kSmallShadowMapSize = 1024;         // texels a side
// A world text's font pixels per reference unit are this over its distance in metres, for a
// window 720 pixels high, within the bounds below.
constexpr float kLabelScaleMetres = 6;
constexpr float kMinLabelScale = 0.45f, kMaxLabelScale = 2.5f;
constexpr float kFallbackNear = 0.3f;  // metres: the fallback view's near plane

// How far from the camera its near plane's corners reach, with room: a box closer than that may be
// cut open by the near plane, and is then seen from within.
float NearPlaneReach(float nearPlane) { return 2 * nearPlane; }
}  // namespace

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

std::unique_ptr<FrameRenderer> FrameRenderer::Create(std::string& error) {
  std::unique_ptr<FrameRenderer> r(new FrameRenderer());
  r->meshes_ = std::make_unique<MeshRenderer>();
  r->figures_ = std::make_unique<FigureRenderer>();
  r->ui_ = std::make_unique<UiRenderer>();
  if (!r->meshes_->Create(error) || !r->ui_->Create(error)) return nullptr;
  r->meshes_->SetPassTimer(&r->timer_);
  return r;
}

void FrameRenderer::SetStaticBoxes(const std::vector<SceneBox>& boxes) {
  std::vector<MeshVertex> vertices;
  vertices.reserve(boxes.size() * 36);
  std::vector<Matrix4x4> models;
  models.reserve(boxes.size());
  for (const SceneBox& b : boxes) {
    MeshShapes::AppendBox(vertices, b.model, b.color, b.look, b.faces);
    models.push_back(b.model);
  }
  meshes_->SetStaticGeometry(vertices);
  boxVolumes_.Set(models);
  boxes_ = boxes;
  insideBoxes_.clear();
}

void FrameRenderer::UpdateInsideBoxes(const SceneView& view) {
  std::vector<int> inside = boxVolumes_.Containing(view.cameraPosition, NearPlaneReach(view.nearPlane));
  if (inside == insideBoxes_) return;
  insideBoxes_ = std::move(inside);
  std::vector<MeshVertex> vertices;
  for (int i : insideBoxes_) {
    const SceneBox& b = boxes_[static_cast<size_t>(i)];
    MeshShapes::AppendBox(vertices, b.model, b.color, b.look, b.faces);
  }
  meshes_->SetInsideGeometry(vertices);
}

bool FrameRenderer::ViewOfCamera(int width, int height, SceneView& view) const {
  if (const Camera* camera = Camera::main()) {
    view.view = camera->worldToCameraMatrix();
    view.projection = camera->projectionMatrix();
    view.cameraPosition = camera->transform()->position();
    view.nearPlane = camera->nearClipPlane;
    return true;
  }
  if (!settings.hasFallbackView || height <= 0) return false;  // menus without a 3D view: the UI alone
  view.view = Matrix4x4::LookAt(settings.fallbackEye, settings.fallbackTarget, Vector3::up).inverse();
  view.projection =
      Matrix4x4::Perspective(60, static_cast<float>(width) / static_cast<float>(height), kFallbackNear, 1000);
  view.cameraPosition = settings.fallbackEye;
  view.nearPlane = kFallbackNear;
  return true;
}

void FrameRenderer::SetUiLooks(UiLookResolver resolver) { ui_->SetLookResolver(std::move(resolver)); }

void FrameRenderer::SetPictures(PictureAtlas pictures) { ui_->SetPictures(std::move(pictures)); }

void FrameRenderer::SetFigureGear(FigureGearResolver resolver) { figures_->SetFigureGear(std::move(resolver)); }

void FrameRenderer::SetTrailLooks(TrailLookResolver resolver) { figures_->SetTrailLooks(std::move(resolver)); }

void FrameRenderer::SetFigurePoses(FigurePoseTable poses) { figures_->SetPoseTable(std::move(poses)); }

void FrameRenderer::SetParticleLooks(ParticleLookResolver resolver) {
  figures_->SetParticleLooks(std::move(resolver));
}

bool FrameRenderer::WorldView(int width, int height, SceneView& view) const {
  if (!World::currentOrNull() || !ViewOfCamera(width, height, view)) return false;
  view.lightDirection = settings.lightDirection.normalized();
  view.lightColor = settings.lightColor;
  view.ambientColor = settings.ambientColor;
  view.skyColor = settings.skyColor;
  view.shadows = settings.shadows;
  return true;
}

void FrameRenderer::DrawWorld(const SceneView& view, int width, int height) {
  std::vector<ShapeInstance> shapes;
  const Camera* camera = Camera::main();
  figures_->Collect(*World::currentOrNull(), shapes, camera ? camera->cullingMask : Camera::kEverything);
  UpdateInsideBoxes(view);
  timer_.Mark("collect shapes");
  meshes_->Draw(view, shapes, width, height);
}

void FrameRenderer::DrawScaledWorld(const SceneView& view, int width, int height) {
  const float scale = scale_.scale();
  if (scale >= 1) {
    DrawWorld(view, width, height);
    return;
  }
  // Fewer scene pixels need fewer shadow texels, and the shadow pass's fill does not scale
  // with the scene's resolution by itself.
  SceneView scaled = view;
  scaled.shadowMapSize = scale < kSmallShadowsBelowScale ? kSmallShadowMapSize : view.shadowMapSize;
  // At least a pixel each way; the aspect stays the window's (the view was made for it).
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  std::string error;
  if (!target_.Bind(w, h, error)) {
    // Without the offscreen framebuffer the scene stays at full resolution for the rest of the run.
    Log::Warning(Cat(error, "; the 3D scene is drawn at full resolution"));
    scale_ = RenderScaleController::Pinned(1);
    DrawWorld(view, width, height);
    return;
  }
  glViewport(0, 0, w, h);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawWorld(scaled, w, h);
  target_.BlitToWindow(width, height);
  timer_.Mark("blit");
}

std::vector<WorldLabel> FrameRenderer::WorldLabels(const SceneView& view, int width, int height) const {
  std::vector<WorldLabel> labels;
  for (const Text* text : World::currentOrNull()->FindObjectsOfType<Text>()) {
    if (!text->enabled() || text->canvas() || text->text.empty()) continue;
    WorldLabel label;
    if (!ProjectLabel(view, text->transform()->position(), width, height, label)) continue;
    label.text = text;
    labels.push_back(label);
  }
  return labels;
}

bool FrameRenderer::ProjectLabel(const SceneView& view, const Vector3& position, int width, int height,
                                 WorldLabel& label) {
  const float ahead = view.view.MultiplyPoint3x4(position).z;  // metres in front of the camera
  if (ahead < 0.3f) return false;
  const Vector3 ndc = (view.projection * view.view).MultiplyPoint(position);
  if (std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f) return false;  // a text's width off screen
  const float pixels = static_cast<float>(height) / 720.0f;
  label.scale = std::clamp(kLabelScaleMetres / ahead, kMinLabelScale, kMaxLabelScale) * pixels;
  label.x = (ndc.x * 0.5f + 0.5f) * static_cast<float>(width);
  label.y = (ndc.y * 0.5f + 0.5f) * static_cast<float>(height);
  return true;
}

void FrameRenderer::AddFrameTime(double seconds) {
  if (!drewWorld_) {
    scale_.Reset();
    return;
  }
  const float before = scale_.scale();
  const float after = scale_.AddFrame(seconds);
  if (after != before)
    Log::Info(Cat("render scale ", before, " -> ", after, " (3D scene at ", after * 100, "% of the window)"));
}

void FrameRenderer::DrawFrame(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  SceneView view;
  drewWorld_ = WorldView(width, height, view);
  // The 3D scene covers every pixel (its sky where nothing else is): a cleared window would cost
  // a full-size fill on software GL for nothing.
  if (!drewWorld_) {
    glClearColor(settings.skyColor.r * 0.3f, settings.skyColor.g * 0.3f, settings.skyColor.b * 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    timer_.Mark("clear");
  }
  std::vector<WorldLabel> labels;
  if (drewWorld_) {
    lowestScale_ = std::min(lowestScale_, scale_.scale());
    DrawScaledWorld(view, width, height);
    labels = WorldLabels(view, width, height);
  }
  ui_->Draw(width, height, labels);
  timer_.Mark("ui");
}

}  // namespace gv
