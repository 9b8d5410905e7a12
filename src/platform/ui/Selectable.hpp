#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace gv {

class RectTransform;

// The base of the widgets a player works (buttons, sliders, toggles). A widget that is not
// interactable, by its own flag or by a canvas group over it, still catches the touches over its
// graphics, so nothing beneath it is pressed, but does nothing with them.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;

  bool IsInteractable() const;
  // Held down by a finger that pressed it.
  bool isPressed() const { return pressedBy_ >= 0; }
  RectTransform* rectTransform() const;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;

 protected:
  Selectable() = default;
  void Awake() override;
  void OnDisable() override { pressedBy_ = -1; }

 private:
  int pressedBy_ = -1;  // the finger, or -1
};

}  // namespace gv
