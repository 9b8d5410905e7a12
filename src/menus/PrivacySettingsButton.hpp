#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Button;
class SettingsManager;
class Text;

// The settings' privacy button: its text says what the player has consented to (refreshed each
// time the settings open), and one tap withdraws it (UmpManager::WithdrawConsent): ads are no
// longer personalised and analytics stops sending.
class PrivacySettingsButton : public Behaviour {
 public:
  Handle<Text> label;
  Handle<SettingsManager> settings;  // for the click sound

  void Refresh();
  void Withdraw();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace gv
