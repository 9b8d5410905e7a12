#include "menus/SettingsManager.hpp"

#include <algorithm>

#include "platform/audio/AudioListener.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/device/Device.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void SettingsManager::Start() {
  if (musicSlider) musicSlider->SetValueWithoutNotify(DataSaver::Music);
  if (volumeSlider) volumeSlider->SetValueWithoutNotify(DataSaver::Sounds);
  isHapticOn = DataSaver::Heptic == 1;
  isAimAssistOn = DataSaver::AimAssist == 1;
  ApplyMusicVolume(DataSaver::Music);
  AudioListener::volume = DataSaver::Sounds;
  UpdateHapticButtons();  // silent: isStart still holds
  UpdateisAimAssistButtons();
  Subscribe();
  isStart = false;
}

void SettingsManager::Subscribe() {
  const Handle<SettingsManager> self(this);
  if (musicSlider) musicSlider->onValueChanged.AddListener([self](float v) { if (self) self->OnMusicVolumeChanged(v); });
  if (volumeSlider) volumeSlider->onValueChanged.AddListener([self](float v) { if (self) self->OnGameVolumeChanged(v); });
  auto bind = [self](Button* button, auto action) {
    if (button) button->onClick.AddListener([self, action] { if (self) action(*self); });
  };
  bind(hapticOnButton.get(), [](SettingsManager& s) { s.SetHaptic(false); });
  bind(hapticOffButton.get(), [](SettingsManager& s) { s.SetHaptic(true); });
  bind(AimAssistOnButton.get(), [](SettingsManager& s) { s.SetAimAssist(false); });
  bind(AimAssistOffButton.get(), [](SettingsManager& s) { s.SetAimAssist(true); });
  if (isMainMenu) bind(termsPolicyButton.get(), [](SettingsManager& s) { s.OpenTermsPolicy(); });
}

void SettingsManager::SettingsBtnClicked() {
  if (musicSlider) musicSlider->SetValueWithoutNotify(DataSaver::Music);
  if (volumeSlider) volumeSlider->SetValueWithoutNotify(DataSaver::Sounds);
  isHapticOn = DataSaver::Heptic == 1;
  UpdateHapticButtons();
  UpdateisAimAssistButtons();  // from the manager's own state
}

void SettingsManager::OnMusicVolumeChanged(float value) {
  DataSaver::Music = value;
  ApplyMusicVolume(DataSaver::Music);
}

void SettingsManager::OnGameVolumeChanged(float value) {
  DataSaver::Sounds = value;
  AudioListener::volume = DataSaver::Sounds;
}

void SettingsManager::SetHaptic(bool isOn) {
  isHapticOn = isOn;
  DataSaver::Heptic = isOn ? 1 : 0;
  UpdateHapticButtons();
}

void SettingsManager::SetAimAssist(bool isOn) {
  isAimAssistOn = isOn;
  DataSaver::AimAssist = isOn ? 1 : 0;
  UpdateisAimAssistButtons();
}

void SettingsManager::UpdateHapticButtons() {
  if (!isStart) PlayButtonClick();
  ShowPair(hapticOnButton.get(), hapticOffButton.get(), isHapticOn);
}

void SettingsManager::UpdateisAimAssistButtons() {
  if (!isStart) PlayButtonClick();
  ShowPair(AimAssistOnButton.get(), AimAssistOffButton.get(), isAimAssistOn);
}

void SettingsManager::ShowPair(Button* on, Button* off, bool isOn) {
  if (on) on->gameObject()->SetActive(isOn);
  if (off) off->gameObject()->SetActive(!isOn);
}

void SettingsManager::OpenTermsPolicy() { Device::OpenURL(privacyPolicyUrl); }

void SettingsManager::PlayButtonClick() {
  if (ButtonClick) ButtonClick->Play();
}

void SettingsManager::DisablebackgroundMusic() {
  if (BackgroundMusic) BackgroundMusic->Stop();
  if (SecondBackgroundMusicGameplay) SecondBackgroundMusicGameplay->Stop();
}

void SettingsManager::PlaySecondMusicGameplay() {
  // Every alerted enemy asks for it: a track already playing is left to play on, not restarted.
  if (SecondBackgroundMusicGameplay && !SecondBackgroundMusicGameplay->isPlaying())
    SecondBackgroundMusicGameplay->Play();
}

float SettingsManager::SecondMusicVolume(float music) { return std::clamp(2 * music, 0.0f, 1.0f); }

void SettingsManager::ApplyMusicVolume(float music) {
  if (BackgroundMusic) BackgroundMusic->volume = music;
  if (SecondBackgroundMusicGameplay) SecondBackgroundMusicGameplay->volume = SecondMusicVolume(music);
}

}  // namespace gv
