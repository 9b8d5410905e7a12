#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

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
  bool onScreen = false;
  Vector2 screenPoint;  // canvas units, while on screen

  void ShowHealthBar(bool show);
  void UpdateHealthBar(float health, float maxHealth);

 protected:
  void LateUpdate() override;
};

}  // namespace gv
