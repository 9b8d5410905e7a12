#include "menus/SettingsManager.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void SettingsManager::PlayButtonClick() {
  Log::Once("SettingsManager.PlayButtonClick",
            "SettingsManager.PlayButtonClick: the click sound is not built yet");
}

void SettingsManager::DisablebackgroundMusic() {
  if (BackgroundMusic) BackgroundMusic->Stop();
  if (SecondBackgroundMusicGameplay) SecondBackgroundMusicGameplay->Stop();
}

void SettingsManager::PlaySecondMusicGameplay() {
  if (SecondBackgroundMusicGameplay) SecondBackgroundMusicGameplay->Play();
}

}  // namespace gv
