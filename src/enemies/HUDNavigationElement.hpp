#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class Image;
class Transform;

// The on-screen marker over an active enemy with its health bar: a front fill set at once and a
// trailing fill that follows over 1 s. It places itself each frame at the enemy's screen point
// (hidden when the enemy is behind the camera or off screen).
class HUDNavigationElement : public Behaviour {
 public:
  Handle<Transform> target;      // the point over the enemy it marks
  Handle<Image> indicator;       // the marker
  Handle<Image> healthBarFront;  // filled at once
  Handle<Image> healthBarBack;   // the trailing fill
  bool healthBarShown = false;
  float healthValue = 1;  // 0..1, the front fill
  float trailingValue = 1;  // 0..1, the trailing fill on its way to healthValue
  bool onScreen = false;
  bool targetDefeated = false;  // the marker stays hidden for good
  Vector2 screenPoint;  // canvas units from the markers' panel's lower-left corner, while on screen

  static constexpr float kTrailSeconds = 1;
  static constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;  // reference canvas units

  void ShowHealthBar(bool show);
  void UpdateHealthBar(float health, float maxHealth);
  // The enemy is down: the marker and its bar go and do not come back.
  void Hide();
  bool visible() const { return onScreen && !targetDefeated; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ApplyVisibility();
  Vector2 CanvasSize() const;
  Tween trail_;
};

}  // namespace gv
