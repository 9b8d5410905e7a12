/*
 * Mirrors the ad network's current ad and the device's latest toast onto two panels, polling both
 * each frame. It keeps no state about the ad itself, so Close just tells the network and the panel
 * follows on a later Update.
 */
#include "services/AdScreen.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/ui/Text.hpp"

namespace gv {
namespace {

// Writes on a change only, as Update calls this every frame, and tolerates an unset handle.
void SetText(const Handle<Text>& text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

}  // namespace

void AdScreen::Close() {
  if (AdNetwork* network = AdNetwork::Get()) network->CloseShowing();
}

void AdScreen::Update() {
  const AdNetwork* network = AdNetwork::Get();
  const AdNetwork::Showing* ad = network ? network->showing() : nullptr;
  // An ad that closes on the next frame (headless) has nothing to show and covers nothing.
  const bool visible = ad && AdSettings::PlaySeconds(ad->network, ad->kind) > 0;
  SetActive(panel, visible);
  if (visible) {
    SetText(titleText, Cat("Advertisement: ", AdNetworkName(ad->network), " ", AdKindName(ad->kind)));
    SetText(placementText, ad->placement);
    // Rounded up: 4.2 seconds left reads "5 s", and 0 appears only when no time remains.
    SetText(secondsText, Cat(static_cast<int>(std::ceil(network->remainingSeconds())), " s"));
  }
  // Compares the count, not the text, so the same message shown twice restarts the display time.
  if (Device::toastCount() != toastsSeen_) {
    toastsSeen_ = Device::toastCount();
    toastUntil_ = Time::unscaledTime() + static_cast<float>(Device::kToastSeconds);
    SetText(toastText, Device::lastToast());
  }
  SetActive(toastPanel, Time::unscaledTime() < toastUntil_);
}

}  // namespace gv
