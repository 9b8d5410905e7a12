/*
 * Listens to the button while enabled and stops when disabled; `listener_` keeps the listener's
 * id, with 0 for none, so enabling twice cannot register twice.
 */
#include "menus/ButtonClick.hpp"

#include "platform/ui/UI.hpp"
#include "services/AnalyticsManager.hpp"

namespace gv {

void ButtonClick::OnEnable() {
  if (!button) button = gameObject()->GetComponent<Button>();
  if (button && listener_ == 0) listener_ = button->onClick.AddListener([this] { OnButtonClick(); });
}

void ButtonClick::OnDisable() {
  if (button && listener_ != 0) button->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void ButtonClick::OnButtonClick() { AnalyticsManager::CustomBtnEvent(buttonName); }

}  // namespace gv
