#pragma once

#include <functional>
#include <string>

#include "platform/device/Haptics.hpp"     // the module's public header: Device, Haptics,
#include "platform/device/SystemInfo.hpp"  // SystemInfo and the vibrator service
#include "platform/device/Vibrator.hpp"

namespace gv {

// How the device reaches the internet, in the engine's terms.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// The device's own services: the vibrator, the web browser and the network state. Headless,
// none of them reaches anything outside the process: vibrations and addresses are traced
// ({"kind":"vibrate","ms":20}, {"kind":"openUrl","url":"..."}) and logged. Main thread only.
class Device {
 public:
  // One pulse of `ms` milliseconds, by the platform's generic vibration.
  static void Vibrate(int ms);
  // The phone's vibrator service, or null (the desktop has none). A test may install its own
  // (the caller keeps it; null removes it).
  static Vibrator* vibratorService();
  static void SetVibratorService(Vibrator* vibrator);

  // Opens a web address in the device's browser. Headless it is logged, not opened; the desktop
  // front end installs an opener. The address is handed over as one value, never through a shell.
  static void OpenURL(const std::string& url);
  using UrlOpener = std::function<void(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);  // empty: log only

  // The system's notice that memory runs low, delivered on the main thread. A listener is
  // removed by the id it was given.
  using LowMemoryListener = std::function<void()>;
  static int AddLowMemoryListener(LowMemoryListener listener);
  static void RemoveLowMemoryListener(int id);
  // The front end (or a test) reports the notice: every listener runs, and it is traced
  // ({"kind":"lowMemory"}).
  static void NotifyLowMemory();

  // Reachable through the local network unless a test or the front end says otherwise. A change
  // between reachable and not is traced ({"kind":"network","reachable":false}).
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  // The system screen of the network settings (on a phone the intent `action`); headless and on
  // the desktop it is traced ({"kind":"networkSettings","action":"..."}) and logged.
  static void OpenNetworkSettings(const std::string& action);

  // Whether the application has the focus: a full-screen ad, the home screen or another window
  // takes it. Each change is traced ({"kind":"focus","focused":false}) and every listener runs
  // with the new state; setting the state it has does nothing. A listener is removed by its id.
  using FocusListener = std::function<void(bool focused)>;
  static bool hasFocus();
  static void SetApplicationFocus(bool focused);
  static int AddFocusListener(FocusListener listener);
  static void RemoveFocusListener(int id);

  // A short message over the screen (a phone's toast): traced ({"kind":"toast","text":"..."});
  // a front end shows the latest one for kToastSeconds of real time.
  static constexpr double kToastSeconds = 2.0;
  static void ShowToast(const std::string& text);
  static const std::string& lastToast();
  static int toastCount();  // how many were shown: a front end sees a new one by it
};

}  // namespace gv
