/*
 * Tracks the one pointer that holds a widget down, and joins the widget's own flag, its active
 * state and its canvas groups into one answer on whether it reacts.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"

namespace gv {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

RectTransform* Selectable::rectTransform() const { return RectTransform::Require(gameObject()); }

void Selectable::Awake() { RectTransform::Require(gameObject()); }

void Selectable::OnPointerDown(const PointerEventData& eventData) {
  if (IsInteractable()) pressedBy_ = eventData.pointerId;
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
  // Only the pointer that took the press releases it; a second finger lifting changes nothing.
  if (pressedBy_ == eventData.pointerId) pressedBy_ = -1;
}

}  // namespace gv
