#pragma once

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// Stand-in for the settings manager of the gameplay scene: the music sources and the button click
// the level flow asks for. The settings panel and the stored volumes come with the settings
// themselves; the click is inert until then.
class SettingsManager : public Behaviour {
 public:
  Handle<AudioSource> BackgroundMusic;
  Handle<AudioSource> SecondBackgroundMusicGameplay;  // may be absent
  Handle<AudioSource> ButtonClick;
  bool isMainMenu = true;

  void PlayButtonClick();          // inert
  void SettingsBtnClicked();       // inert: refreshes the settings panel when it opens
  void DisablebackgroundMusic();   // stops both music sources
  void PlaySecondMusicGameplay();  // plays the second gameplay music when there is one and it is silent
};

}  // namespace gv
