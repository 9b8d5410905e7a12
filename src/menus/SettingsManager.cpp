#include "menus/SettingsManager.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void SettingsManager::PlayButtonClick() {
  Log::Once("SettingsManager.PlayButtonClick",
            "SettingsManager.PlayButtonClick: the click sound is not built yet");
}

void SettingsManager::SettingsBtnClicked() {}

void SettingsManager::DisablebackgroundMusic() {
  if (BackgroundMusic) BackgroundMusic->Stop();
  if (SecondBackgroundMusicGameplay) SecondBackgroundMusicGameplay->Stop();
}

void SettingsManager::PlaySecondMusicGameplay() {
  // Every alerted enemy asks for it: a track already playing is left to play on, not restarted.
  if (SecondBackgroundMusicGameplay && !SecondBackgroundMusicGameplay->isPlaying())
    SecondBackgroundMusicGameplay->Play();
}

}  // namespace gv
