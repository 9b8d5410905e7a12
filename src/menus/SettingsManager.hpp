#pragma once

#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Button;
class Slider;

// The settings of one scene (the menu has one, the gameplay scene another): the settings panel
// (music and sound volume, haptics on/off, aim assist on/off, the privacy-policy link), the
// background music sources and the button click every button of the game plays. Every value it
// shows is a stored setting (Music, Sounds, Heptic, AimAssist); it re-reads them when created.
//
// The toggles are button pairs: the "on" button is the one shown while the option is on, and
// pressing it turns the option off (the "off" button, the reverse).
class SettingsManager : public Behaviour {
 public:
  Handle<Slider> musicSlider, volumeSlider;  // 0..1
  Handle<Button> hapticOnButton, hapticOffButton;
  Handle<Button> AimAssistOnButton, AimAssistOffButton;
  Handle<Button> termsPolicyButton;  // bound in the menu's instance only
  Handle<AudioSource> BackgroundMusic;
  Handle<AudioSource> SecondBackgroundMusicGameplay;  // may be absent
  Handle<AudioSource> ButtonClick;                    // the click sound of the whole game
  bool isMainMenu = true;  // false in the gameplay scene's instance
  bool isHapticOn = true;
  bool isAimAssistOn = true;
  bool isStart = true;  // until the first frame has run: the toggles refresh silently
  // Where the privacy-policy link leads (a deployment setting).
  std::string privacyPolicyUrl;

  // Refreshes the panel from the store when it opens.
  void SettingsBtnClicked();
  void OnMusicVolumeChanged(float value);
  void OnGameVolumeChanged(float value);
  void SetHaptic(bool isOn);
  void SetAimAssist(bool isOn);
  void UpdateHapticButtons();
  void UpdateisAimAssistButtons();
  void OpenTermsPolicy();
  void PlayButtonClick();          // ungated: the listener volume carries the sound setting
  void DisablebackgroundMusic();   // stops both music sources
  void PlaySecondMusicGameplay();  // plays the second gameplay music when there is one and it is silent

  // The second gameplay music plays at twice the music volume; a source cannot go above 1.
  static float SecondMusicVolume(float music);

 protected:
  void Start() override;

 private:
  void ApplyMusicVolume(float music);
  void ShowPair(Button* on, Button* off, bool isOn);
  void Subscribe();
};

}  // namespace gv
