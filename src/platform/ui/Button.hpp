#pragma once

#include "platform/ui/Selectable.hpp"
#include "platform/ui/UIEvent.hpp"

namespace gv {

// A button: a click on it (a press and a release on it, while it is interactable) calls the
// listeners of onClick.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace gv
