/*
 * Derives one scale factor from the screen size and the reference resolution, and builds the
 * canvas's rect, matrix and root transform from it. The factor is computed afresh on each call,
 * while the transform keeps what the last ApplyToTransform wrote. Enabling places the transform
 * before registering with the event system; disabling unregisters.
 */
#include "platform/ui/Canvas.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/input/Screen.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RectTransform.hpp"

namespace gv {
namespace {
uint64_t g_nextSequence = 1;
}  // namespace

Canvas::Canvas() : sequence_(g_nextSequence++) {}

float Canvas::scaleFactor() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // A reference or screen without area has no ratio; draw at one pixel per unit.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && w > 0 && h > 0)) return 1;
  const float byWidth = w / referenceResolution.x, byHeight = h / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return Mathf::Min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return Mathf::Max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Averaging logarithms makes doubling and halving cancel out: ratios 2 and 0.5 blended at 0.5
  // give 1, not 1.25.
  const float blend =
      Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), Mathf::Clamp01(matchWidthOrHeight));
  return std::exp2(blend);
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent so that this canvas does not find itself.
  const Transform* parent = gameObject()->transform()->parent();
  return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

// With the default reference and Expand, a 3840 x 1080 screen has scale 1, so x runs from -1920 to
// 1920.
Rect Canvas::rect() const {
  const float s = scaleFactor();
  const Vector2 size{static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Matrix4x4 Canvas::localToScreenMatrix() const {
  const float s = scaleFactor();
  const Vector3 centre{static_cast<float>(Screen::width()) * 0.5f,
                       static_cast<float>(Screen::height()) * 0.5f, 0};
  return Matrix4x4::TRS(centre, Quaternion::identity, {s, s, s});
}

void Canvas::ApplyToTransform() {
  // A nested canvas inherits the root's scale through its parents; setting it here too would apply
  // it twice.
  if (!isRootCanvas()) return;
  const float s = scaleFactor();
  Transform* t = gameObject()->transform();
  t->SetLocalPosition(
      {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0});
  t->SetLocalRotation(Quaternion::identity);
  t->SetLocalScale({s, s, s});
}

void Canvas::Awake() { RectTransform::Require(gameObject()); }

void Canvas::OnEnable() {
  ApplyToTransform();
  EventSystem::current().Register(this);
}

void Canvas::OnDisable() { EventSystem::current().Unregister(this); }

}  // namespace gv
