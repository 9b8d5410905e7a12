#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace gv {

// A button that acts while it is held: `onDown` when a finger lands on it, `onUp` when that
// finger lifts, wherever it is by then (an aim-and-fire button).
class HoldButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::function<void()> onDown, onUp;
  bool held() const { return held_; }

  void OnPointerDown(const PointerEventData&) override {
    held_ = true;
    if (onDown) onDown();
  }
  void OnPointerUp(const PointerEventData&) override {
    held_ = false;
    if (onUp) onUp();
  }

 private:
  bool held_ = false;
};

}  // namespace gv
