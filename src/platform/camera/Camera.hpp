#pragma once

#include "platform/camera/Ray.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/math/Matrix4x4.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

// A rendering camera: a perspective lens at its object's transform, filling the whole screen.
// Screen points are pixels with (0, 0) at the bottom left; viewport points run 0..1 over the
// screen; the z of either is the depth in metres along the camera's forward axis.
class Camera final : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60;       // vertical, degrees
  float nearClipPlane = 0.3f;   // metres
  float farClipPlane = 1000;    // metres
  // The object layers the camera shows: bit n for layer n (every layer by default). The renderer
  // leaves out the frame's shapes on other layers.
  int cullingMask = kEverything;
  static constexpr int kEverything = -1;

  bool Shows(int layer) const { return ShowsLayer(cullingMask, layer); }
  static bool ShowsLayer(int mask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }

  // The enabled camera tagged "MainCamera" that was enabled first, else the first enabled
  // camera; null when there is none.
  static Camera* main();

  float aspect() const;  // width / height of the screen
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point, away from the camera.
  Ray ScreenPointToRay(const Vector2& screenPixels) const;
  Ray ViewportPointToRay(const Vector2& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gv
