/*
 * Converts points between world, viewport and screen space and builds picking rays from them.
 * World points go through the view and projection matrices to the viewport and are then scaled to
 * pixels; the way back skips the matrices and rebuilds the point from the field of view and the
 * depth. Enabling and disabling keep the camera system's list current, which is where the main
 * camera is looked up.
 */
#include "platform/camera/Camera.hpp"

#include <cmath>

#include "platform/camera/CameraSystem.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Screen.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Vector4.hpp"

namespace gv {

Camera* Camera::main() {
  // With no current world this gives null instead of failing, so callers must check the result.
  World* world = World::currentOrNull();
  return world ? world->module<CameraSystem>().mainCamera() : nullptr;
}

void Camera::OnEnable() { CameraSystem::Get().Add(this); }
void Camera::OnDisable() { CameraSystem::Get().Remove(this); }

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return Matrix4x4::WorldToCamera(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4{view, 1};
  // A point in the camera's own plane has no projection; it maps to the centre.
  if (clip.w == 0) return {0.5f, 0.5f, view.z};
  // The divide gives -1..1 across the screen, which becomes 0..1: -0.5 maps to 0.25. The z
  // returned is the view depth, not the projected one, so ViewportToWorldPoint can take the result
  // back.
  return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
          viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()),
          screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  // The half extents of the view at depth z grow with z: tan(fov / 2) metres per metre of depth.
  const float halfHeight = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * viewport.z;
  const float halfWidth = halfHeight * aspect();
  // With a 60 degree field of view at depth 10 the half height is about 5.77, so viewport y of 1
  // lands 5.77 above the axis and 0.5 lands on it.
  const Vector3 view{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
  return transform()->position() + transform()->rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // The direction comes from the near point's offset from the camera, so nearClipPlane must not be
  // 0: the two points would coincide.
  return {onNear, (onNear - transform()->position()).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector2& screenPixels) const {
  const Vector3 v = ScreenToViewportPoint({screenPixels.x, screenPixels.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

}  // namespace gv
