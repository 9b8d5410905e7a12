#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Button;
class Slider;
class Text;

// The comfort and accessibility column of the settings overlay (in the menu and in a level's
// pause panel). Every control shows a stored setting and stores what it is set to: the mouse's
// and pad's aim sensitivity (AimSensitivity) and its vertical invert (InvertAimY), the view's
// widening (FieldOfViewBonus), camera shake and slow-motion cameras (CameraShake,
// SlowMotionCameras: each press moves Full -> Reduced -> Off -> Full), the aim assist's strength
// (AimAssistStrength: Off -> Weak -> Normal -> Strong -> Off; the on/off AimAssist button keeps its
// meaning), subtitles (Subtitles) and the HUD's palette (ColourPalette: Standard and the three
// colour-blind-safe palettes in turn). It reads them again each time the overlay opens.
class ComfortSettingsPanel : public Behaviour {
 public:
  Handle<Slider> AimSensitivitySlider, FieldOfViewSlider;
  Handle<Text> AimSensitivityText, FieldOfViewText;
  Handle<Button> InvertAimOnButton, InvertAimOffButton, SubtitlesOnButton, SubtitlesOffButton;
  Handle<Button> CameraShakeButton, SlowMotionCamerasButton, AimAssistStrengthButton, ColourPaletteButton;
  Handle<Text> CameraShakeText, SlowMotionCamerasText, AimAssistStrengthText, ColourPaletteText;
  std::vector<std::string> paletteNames;  // of palettes 1..3
  // The click every settings control plays.
  std::function<void()> click;

  // Shows every stored value.
  void Refresh();
  void OnAimSensitivityChanged(float value);
  void OnFieldOfViewChanged(float value);
  void SetInvertAim(bool isOn);
  void SetSubtitles(bool isOn);
  void NextCameraShake();
  void NextSlowMotionCameras();
  void NextAimAssistStrength();
  void NextColourPalette();

  static std::string LevelName(int stored);     // "Full", "Reduced", "Off"
  static std::string StrengthName(int stored);  // "Off", "Weak", "Normal", "Strong"

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  void Subscribe();
};

}  // namespace gv
