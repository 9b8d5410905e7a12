#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class GameObject;

// The connectivity panel: when the device has no internet connection it freezes the game and
// shows InternetScreen, which blocks every touch under it. It counts as a pause while it shows
// (Time::HoldPause), so whatever is written meanwhile is kept; its OK button resumes at the scale
// the game had (0 if paused, else a running slow motion's, else 1) once the connection is back,
// and opens the network settings while it is not. Kept across scene loads with the overlay. Its
// showing and hiding are traced: {"kind":"internetPanel","shown":true}.
class InternetPanel : public Behaviour {
 public:
  static constexpr const char* kWifiSettings = "android.settings.WIFI_SETTINGS";

  Handle<GameObject> InternetScreen;

  void OnOkInternetConnectionPanel();
  bool shown() const { return holding_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(bool show);
  bool holding_ = false;
};

}  // namespace gv
