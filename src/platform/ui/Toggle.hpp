#pragma once

#include "platform/core/Handle.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UIEvent.hpp"

namespace gv {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it (while interactable). Its graphic (the check mark) is
// enabled while it is on. In a group, turning one on turns the others off, and unless the group
// allows none, the one that is on cannot be turned off.
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> graphic;
  // Called with the new state whenever it changes.
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const;
  // Joins the group (null leaves it); a toggle that is on turns the group's others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace gv
