/*
 * Starts or stops the title music by the stored volumes, then shows either the privacy notice or
 * the loading screen, depending on whether acceptance was saved. Accept stores the answer and
 * swaps the two panels, which sets the loading going.
 */
#include "menus/SplashHandler.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/device/Device.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void SplashHandler::Start() {
  if (BGMusic) {
    // Both volumes have to reach 0.05: with Music at 1 and Sounds at 0 the title stays silent.
    if (DataSaver::Sounds >= 0.05f && DataSaver::Music >= 0.05f)
      BGMusic->Play();
    else
      BGMusic->Stop();
  }
  DataSaver::isComingFromSplash = true;
  // The levels are forced before the loading screen is activated, because its Load reads
  // currentLevel to choose the scene.
  if (isTesting) {
    DataSaver::currentLevel = levelIndex;
    DataSaver::GlobalLevels = levelIndex;
  }
  const bool accepted = DataSaver::PPAccepted != 0;
  if (LoadingScreen) LoadingScreen->SetActive(accepted);
  if (PPScreen) PPScreen->SetActive(!accepted);
  // An arsenal tutorial interrupted by closing the game is not offered again.
  if (DataSaver::ShouldPlayLvl6TutorialNow && !DataSaver::TutorialLvl6Complete) {
    DataSaver::ShouldPlayLvl6TutorialNow = false;
    DataSaver::TutorialLvl6Complete = true;
  }
}

void SplashHandler::Accept() {
  DataSaver::PPAccepted = 1;
  if (PPScreen) PPScreen->SetActive(false);
  if (LoadingScreen) LoadingScreen->SetActive(true);
}

void SplashHandler::PricvacyPolicy() { Device::OpenURL(PPString); }

}  // namespace gv
