/*
 * Shows the consent state as the label's text and withdraws consent on a tap, then rereads the
 * state so the label follows.
 */
#include "menus/PrivacySettingsButton.hpp"

#include "menus/SettingsManager.hpp"
#include "platform/ui/UI.hpp"
#include "services/UmpManager.hpp"

namespace gv {

void PrivacySettingsButton::Refresh() {
  if (label) label->text = UmpManager::StateText();
}

void PrivacySettingsButton::Withdraw() {
  if (settings) settings->PlayButtonClick();
  UmpManager::WithdrawConsent();
  Refresh();
}

}  // namespace gv
