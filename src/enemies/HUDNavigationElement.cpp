#include "enemies/HUDNavigationElement.hpp"

#include <algorithm>

#include "platform/camera/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace gv {

void HUDNavigationElement::ShowHealthBar(bool show) {
  // Once the target is defeated, the bar cannot be brought back by this call.
  healthBarShown = show && !targetDefeated;
  ApplyVisibility();
}

void HUDNavigationElement::UpdateHealthBar(float health, float maxHealth) {
  // 30 of 120 gives 0.25; a maximum of zero or less counts as empty.
  healthValue = maxHealth > 0 ? std::clamp(health / maxHealth, 0.0f, 1.0f) : 0;
  if (healthBarFront) healthBarFront->SetFillAmount(healthValue);
  // The old tween must stop first, or two would write trailingValue; the new one starts from where
  // the trail stands.
  trail_.Kill();
  trail_ = Tween::To([this] { return trailingValue; },
                     [this](float v) {
                       trailingValue = v;
                       if (healthBarBack) healthBarBack->SetFillAmount(v);
                     },
                     healthValue, kTrailSeconds)
               .SetTarget(this);
}

void HUDNavigationElement::Hide() {
  targetDefeated = true;
  healthBarShown = false;
  ApplyVisibility();
}

void HUDNavigationElement::LateUpdate() {
  Camera* camera = Camera::main();
  onScreen = false;
  if (camera && target && !targetDefeated) {
    const Vector3 viewport = camera->WorldToViewportPoint(target->position());
    // Behind the camera the projection mirrors the point onto the screen: depth tells them apart.
    onScreen = viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    if (onScreen) {
      const Vector2 canvas = CanvasSize();
      screenPoint = Vector2(viewport.x * canvas.x, viewport.y * canvas.y);
      if (indicator) indicator->rectTransform()->SetAnchoredPosition(screenPoint);
    }
  }
  ApplyVisibility();
}

// The tween's callbacks hold this object's pointer and must not run after it is gone.
void HUDNavigationElement::OnDestroy() { trail_.Kill(); }

// The marker is placed from the lower-left corner of the panel it lies on, which covers the whole
// screen: on a screen that is not 16:9 that panel is not 1920 x 1080 units (a 4:3 window makes it
// 1920 x 1440), and a viewport point scaled by the reference size would land below the enemy.
Vector2 HUDNavigationElement::CanvasSize() const {
  const Transform* parent = indicator ? indicator->transform()->parent() : nullptr;
  const RectTransform* panel = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!panel) return {kCanvasWidth, kCanvasHeight};
  const Rect r = panel->rect();
  return r.width > 0 && r.height > 0 ? Vector2(r.width, r.height) : Vector2(kCanvasWidth, kCanvasHeight);
}

void HUDNavigationElement::ApplyVisibility() {
  if (indicator) indicator->gameObject()->SetActive(visible());
  // Leaving the screen hides the bar but keeps healthBarShown, so it returns with the marker.
  const bool bar = visible() && healthBarShown;
  if (healthBarFront) healthBarFront->gameObject()->SetActive(bar);
  if (healthBarBack) healthBarBack->gameObject()->SetActive(bar);
}

}  // namespace gv
