#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Toggle;

// Toggles of which at most one is on (exactly one unless allowSwitchOff).
class ToggleGroup final : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  // Called by the toggles themselves.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);
  // True when the group would refuse to let `toggle` turn off.
  bool KeepsOn(const Toggle* toggle) const;

 private:
  std::vector<Handle<Toggle>> toggles_;
  bool switchingAllOff_ = false;
};

}  // namespace gv
