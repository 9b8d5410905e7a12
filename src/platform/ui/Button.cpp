/*
 * Calls the onClick listeners on a pointer click, but only while interactable.
 */
#include "platform/ui/Button.hpp"

namespace gv {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace gv
