/*
 * Keeps the device's state in one process-wide record and turns requests into trace entries, log
 * lines and listener calls. The front end or a test feeds that record through the setters, and the
 * getters read it back. The low memory and focus notices go to their listeners in the order these
 * were added. No lock guards the record, so all calls belong on one thread.
 */
#include "platform/device/Device.hpp"

#include <utility>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"

namespace gv {
namespace {

struct DeviceState {
  Device::UrlOpener urlOpener;
  Vibrator* vibrator = nullptr;
  std::vector<std::pair<int, Device::LowMemoryListener>> lowMemory;
  int nextLowMemoryId = 1;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool focused = true;
  std::vector<std::pair<int, Device::FocusListener>> focus;
  int nextFocusId = 1;
  std::string toast;
  int toasts = 0;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
DeviceState& State() {
  static DeviceState state;
  return state;
}

}  // namespace

void Device::Vibrate(int ms) { Trace::Record({{"kind", "vibrate"}, {"ms", ms}}); }

Vibrator* Device::vibratorService() { return State().vibrator; }

void Device::SetVibratorService(Vibrator* vibrator) { State().vibrator = vibrator; }

int Device::AddLowMemoryListener(LowMemoryListener listener) {
  // Ids are not reused after a removal, so an old id cannot remove a newer listener: add, remove,
  // add gives 1, then 2.
  const int id = State().nextLowMemoryId++;
  State().lowMemory.emplace_back(id, std::move(listener));
  return id;
}

void Device::RemoveLowMemoryListener(int id) {
  std::erase_if(State().lowMemory, [id](const auto& entry) { return entry.first == id; });
}

void Device::NotifyLowMemory() {
  Trace::Record({{"kind", "lowMemory"}});
  // A copy: a listener may remove itself.
  const auto listeners = State().lowMemory;
  // Walking the copy means a listener removed during this pass still gets this notice, and one
  // added during it waits for the next.
  for (const auto& [id, listener] : listeners)
    if (listener) listener();
}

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
  // Carrier data to local network leaves both flags true and traces nothing; local network to
  // NotReachable records reachable as false.
  const bool was = State().reachability != NetworkReachability::NotReachable;
  State().reachability = reachability;
  const bool is = reachability != NetworkReachability::NotReachable;
  if (was != is) Trace::Record({{"kind", "network"}, {"reachable", is}});
}

void Device::OpenNetworkSettings(const std::string& action) {
  Trace::Record({{"kind", "networkSettings"}, {"action", action}});
  Log::Info(Cat("Device: would open the network settings (", action, ")"));
}

bool Device::hasFocus() { return State().focused; }

void Device::SetApplicationFocus(bool focused) {
  if (State().focused == focused) return;
  // Stored before the listeners run, so hasFocus() already agrees with the argument they receive.
  State().focused = focused;
  Trace::Record({{"kind", "focus"}, {"focused", focused}});
  const auto listeners = State().focus;  // a copy: a listener may remove itself
  for (const auto& [id, listener] : listeners)
    if (listener) listener(focused);
}

int Device::AddFocusListener(FocusListener listener) {
  const int id = State().nextFocusId++;
  State().focus.emplace_back(id, std::move(listener));
  return id;
}

void Device::RemoveFocusListener(int id) {
  std::erase_if(State().focus, [id](const auto& entry) { return entry.first == id; });
}

void Device::ShowToast(const std::string& text) {
  Trace::Record({{"kind", "toast"}, {"text", text}});
  Log::Info(Cat("Device: toast \"", text, "\""));
  State().toast = text;
  // Counts repeated texts too, which lastToast() alone could not show.
  ++State().toasts;
}

const std::string& Device::lastToast() { return State().toast; }

int Device::toastCount() { return State().toasts; }

}  // namespace gv
