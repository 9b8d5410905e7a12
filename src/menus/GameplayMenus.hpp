#pragma once

#include <string>

#include "level/LevelMenus.hpp"
#include "platform/core/Core.hpp"

namespace gv {

class LoadingScreen;
class ObjectIndex;
class RateUsPopUp;
class SettingsManager;
class VibrationController;

// The menus' parts of a level's controller scene, seen by the level controller as its
// `LevelMenus`: the level's settings manager (its musics and the click sound), the vibration
// controller, the gameplay loading panel and the rate-us prompt. A missing part is skipped.
class GameplayMenus : public Behaviour, public LevelMenus {
 public:
  Handle<SettingsManager> settingsManager;
  Handle<VibrationController> vibrationController;
  Handle<gv::LoadingScreen> LoadingScreen;
  Handle<GameObject> LoadingScreenObject;  // activating it loads; the component's object if unset
  Handle<RateUsPopUp> rateUsPopUp;

  // Builds the menus' panels of the controller scene from its layout `ui` (the loading panel, the
  // settings panel with its way in from the pause panel and out, the rate-us prompt, the
  // vibration controller) and the object that hands them to the level controller.
  static GameplayMenus* Build(const ObjectIndex& ui);

  void PlayButtonClick() override;
  void StopMusic() override;
  void PlayAlertMusic() override;
  bool Vibrate(int milliseconds) override;
  bool LoadScene(const std::string& sceneName) override;
  std::string SceneToLoad() const override;
  void OfferRateUs() override;
};

}  // namespace gv
