#include "platform/device/Device.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"

namespace gv {
namespace {

struct DeviceState {
  Device::UrlOpener urlOpener;
  Vibrator* vibrator = nullptr;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

}  // namespace

void Device::Vibrate(int ms) { Trace::Record({{"kind", "vibrate"}, {"ms", ms}}); }

Vibrator* Device::vibratorService() { return State().vibrator; }

void Device::SetVibratorService(Vibrator* vibrator) { State().vibrator = vibrator; }

void Device::OpenURL(const std::string& url) {
  Trace::Record({{"kind", "openUrl"}, {"url", url}});
  if (State().urlOpener) {
    Log::Info(Cat("Device: opening ", url));
    State().urlOpener(url);
  } else {
    Log::Info(Cat("Device: would open ", url, " (no browser in a headless run)"));
  }
}

void Device::SetUrlOpener(UrlOpener opener) { State().urlOpener = std::move(opener); }

NetworkReachability Device::internetReachability() { return State().reachability; }

void Device::SetInternetReachability(NetworkReachability reachability) {
  State().reachability = reachability;
}

}  // namespace gv
