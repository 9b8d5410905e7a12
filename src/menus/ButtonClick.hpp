#pragma once

#include <string>

#include "platform/core/Core.hpp"

namespace gv {

class Button;

// Reports presses of the button on its object to analytics under `buttonName`, while active.
class ButtonClick : public Behaviour {
 public:
  std::string buttonName;
  Handle<Button> button;  // found on the object when not set

  void OnButtonClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

}  // namespace gv
