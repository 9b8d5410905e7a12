#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class GameObject;
class Text;

// What a player sees of the ad stand-ins: the full-screen ad on screen as a panel over the game,
// with its network and format, its placement and the seconds it has left, on the real-time clock;
// its close button closes it (a rewarded ad closed before its end pays nothing). It also shows
// the latest toast for Device::kToastSeconds. Kept with the overlay across scene loads.
class AdScreen : public Behaviour {
 public:
  Handle<GameObject> panel;  // AdScreen
  Handle<Text> titleText, placementText, secondsText;
  Handle<GameObject> toastPanel;
  Handle<Text> toastText;

  void Close();  // the panel's close button

 protected:
  void Update() override;

 private:
  int toastsSeen_ = 0;
  float toastUntil_ = 0;  // unscaled seconds
};

}  // namespace gv
