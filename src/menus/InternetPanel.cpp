/*
 * Watches the connection each frame and holds the game paused behind a screen until OK is pressed
 * with the network back. One flag changes together with the pause, which keeps holds and releases
 * paired.
 */
#include "menus/InternetPanel.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/device/Device.hpp"

namespace gv {
namespace {

bool Reachable() { return Device::internetReachability() != NetworkReachability::NotReachable; }

}  // namespace

void InternetPanel::Update() {
  // The flag keeps a lasting outage from taking a new hold every frame.
  if (!holding_ && !Reachable()) Show(true);
}

void InternetPanel::OnOkInternetConnectionPanel() {
  if (!holding_) return;
  if (Reachable())
    Show(false);
  else
    Device::OpenNetworkSettings(kWifiSettings);
}

void InternetPanel::Show(bool show) {
  holding_ = show;
  if (show)
    Time::HoldPause();
  else
    Time::ReleasePause();
  if (InternetScreen) InternetScreen->SetActive(show);
  Trace::Record({{"kind", "internetPanel"}, {"shown", show}});
}

void InternetPanel::OnDestroy() {
  // A panel that goes while it shows gives the game its time back.
  if (holding_) Time::ReleasePause();
  holding_ = false;
}

}  // namespace gv
