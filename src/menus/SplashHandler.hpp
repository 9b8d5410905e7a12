#pragma once

#include <string>

#include "platform/core/Core.hpp"

namespace gv {

class AudioSource;

// The first scene: starts the title music, asks once for acceptance of the privacy notice, then
// reveals the loading screen, which loads the menu (or the first level on a first launch).
class SplashHandler : public Behaviour {
 public:
  std::string PPString;  // web address of the privacy notice
  Handle<GameObject> PPScreen;
  Handle<GameObject> LoadingScreen;  // the object that carries the splash's loading screen
  Handle<AudioSource> BGMusic;
  bool isTesting = false;
  int levelIndex = 0;  // forced into both level counters while testing

  // The privacy notice's buttons.
  void Accept();
  void PricvacyPolicy();

 protected:
  void Start() override;
};

}  // namespace gv
