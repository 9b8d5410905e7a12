/*
 * Holds the on/off state and routes each real change through Set, which asks the group, stores the
 * state, updates the graphic and then calls the listeners.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/ui/Graphic.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace gv {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  // The old group is left first, so the toggle is not registered with two.
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (!group) return;
  group->RegisterToggle(this);
  if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(this, true);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The group keeps its last toggle on: the change is refused and nobody is told of one.
  if (!on && g && g->KeepsOn(this)) return;
  // Stored before the group and listeners hear of it, so a nested call with the same state returns
  // at once.
  isOn_ = on;
  if (on && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace gv
