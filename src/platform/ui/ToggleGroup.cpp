/*
 * Keeps a list of toggles that exclude one another. When one reports that it is on, the group
 * switches the others off through Toggle::Set, and KeepsOn tells a toggle whether it has to stay
 * on.
 */
#include "platform/ui/ToggleGroup.hpp"

#include <algorithm>

#include "platform/ui/Toggle.hpp"

namespace gv {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(toggle)) == toggles_.end())
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, Handle<Toggle>(toggle)); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Handle<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Handle<Toggle>& t : toggles_)
    if (t && t->isOn()) on.push_back(t.get());
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  switchingAllOff_ = true;
  // ActiveToggles returns a separate vector, so listeners that register or unregister toggles do
  // not disturb this loop. The flag makes KeepsOn answer false meanwhile, so even the last toggle
  // can go off.
  for (Toggle* t : ActiveToggles()) t->Set(false, notify);
  switchingAllOff_ = false;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (Toggle* t : ActiveToggles())
    if (t != toggle) t->Set(false, notify);
}

bool ToggleGroup::KeepsOn(const Toggle* toggle) const {
  if (allowSwitchOff || switchingAllOff_ || !isActiveAndEnabled() || !toggle->isOn()) return false;
  for (const Handle<Toggle>& t : toggles_)
    if (t && t.get() != toggle && t->isOn()) return false;
  return true;
}

}  // namespace gv
