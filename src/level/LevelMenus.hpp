#pragma once

#include <string>

namespace gv {

// What the level controller asks of the menus' parts in its scene: the settings' click sound and
// musics, the haptic tick, the loading panel every scene change goes through, and the rate-us
// prompt. The menus implement it (`menus/GameplayMenus`) and the scene builder hands it to the
// controller; every call is safe without one.
class LevelMenus {
 public:
  virtual void PlayButtonClick() = 0;
  virtual void StopMusic() = 0;        // both gameplay musics, at the level's end
  virtual void PlayAlertMusic() = 0;   // the second gameplay music, from the first alert on
  // A pulse of `milliseconds`; false when there is no vibration controller to give it.
  virtual bool Vibrate(int milliseconds) = 0;
  // Sets the loading panel going into `sceneName`; false when there is no loading panel.
  virtual bool LoadScene(const std::string& sceneName) = 0;
  virtual std::string SceneToLoad() const = 0;  // the scene the loading panel holds
  virtual void OfferRateUs() = 0;

 protected:
  ~LevelMenus() = default;
};

}  // namespace gv
