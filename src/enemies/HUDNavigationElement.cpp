/*
 * Keeps an enemy's marker over its target on the canvas and shows its health bar with it.
 * LateUpdate projects the target each frame, while the other calls change health or state. Whether
 * anything is drawn is settled in ApplyVisibility.
 */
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
  // Cleared first, so a missing camera or target hides the marker.
  onScreen = false;
  if (camera && target && !targetDefeated) {
    const Vector3 viewport = camera->WorldToViewportPoint(target->position());
    // Behind the camera the projection mirrors the point onto the screen: depth tells them apart.
    onScreen = viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    if (onScreen) {
      screenPoint = Vector2(viewport.x * kCanvasWidth, viewport.y * kCanvasHeight);
      if (indicator) indicator->rectTransform()->SetAnchoredPosition(screenPoint);
    }
  }
  ApplyVisibility();
}

// The tween's callbacks hold this object's pointer and must not run after it is gone.
void HUDNavigationElement::OnDestroy() { trail_.Kill(); }

void HUDNavigationElement::ApplyVisibility() {
  if (indicator) indicator->gameObject()->SetActive(visible());
  // Leaving the screen hides the bar but keeps healthBarShown, so it returns with the marker.
  const bool bar = visible() && healthBarShown;
  if (healthBarFront) healthBarFront->gameObject()->SetActive(bar);
  if (healthBarBack) healthBarBack->gameObject()->SetActive(bar);
}

}  // namespace gv
