/*
 * Binds the comfort controls to the static settings in DataSaver, which hold the only copy of each
 * value; the panel caches none. Awake attaches the listeners, and every enable runs Refresh to
 * copy the stored values onto the controls. A button press plays the click, writes its setting and
 * refreshes the whole column, while a slider writes its value and updates just its own text.
 * Stored numbers pass through ComfortRules or a local range check before they pick a name, so an
 * odd value in a save still shows something.
 */
#include "menus/ComfortSettingsPanel.hpp"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

std::string OneDecimal(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

// Exactly one button of a pair is visible at a time, so the pair acts as a single toggle.
void ShowPair(Button* on, Button* off, bool isOn) {
  if (on) on->gameObject()->SetActive(isOn);
  if (off) off->gameObject()->SetActive(!isOn);
}

void SetText(const Handle<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// "+5": the degrees the view is widened by.
std::string Widening(float degrees) {
  // lround rounds halves away from zero, so 4.5 reads "+5". Only the text is rounded; the slider's
  // handler stores the value with its fraction.
  char text[16];
  std::snprintf(text, sizeof text, "+%ld", std::lround(degrees));
  return text;
}

// Full (2) -> Reduced (1) -> Off (0) -> Full.
int32_t NextLevel(int32_t stored) {
  // The stored number is normalised by ComfortRules first, so the step starts from the level the
  // player sees and not from a raw value out of range.
  const auto level = static_cast<int32_t>(ComfortRules::Level(stored));
  return level == 0 ? 2 : level - 1;
}

}  // namespace

std::string ComfortSettingsPanel::LevelName(int stored) {
  switch (ComfortRules::Level(stored)) {
    case ComfortLevel::Off: return "Off";
    case ComfortLevel::Reduced: return "Reduced";
    case ComfortLevel::Full: return "Full";
  }
  // Reached only if Level yields something other than the three enumerators.
  return "Full";
}

std::string ComfortSettingsPanel::StrengthName(int stored) {
  static const char* const kNames[] = {"Off", "Weak", "Normal", "Strong"};
  // Clamped because the result indexes kNames: -4 gives "Off" and a number above the maximum gives
  // the maximum's name. The table has four entries, so kMaxAimAssistStrength must not grow past 3
  // without a new name here.
  const int s = stored < 0 ? 0 : stored > ComfortRules::kMaxAimAssistStrength ? ComfortRules::kMaxAimAssistStrength : stored;
  return kNames[s];
}

void ComfortSettingsPanel::Awake() { Subscribe(); }

// Adds listeners to the controls assigned by the time it runs and skips null ones. It must run
// once per panel: a second run would add every listener again, and one press would then step a
// level twice.
void ComfortSettingsPanel::Subscribe() {
  const Handle<ComfortSettingsPanel> self(this);
  if (AimSensitivitySlider)
    AimSensitivitySlider->onValueChanged.AddListener([self](float v) { if (self) self->OnAimSensitivityChanged(v); });
  if (FieldOfViewSlider)
    FieldOfViewSlider->onValueChanged.AddListener([self](float v) { if (self) self->OnFieldOfViewChanged(v); });
  // Wires a button whose action takes no argument. The listener tests the panel's handle first,
  // then plays the click if one was set, then calls the action.
  auto bind = [self](const Handle<Button>& button, void (ComfortSettingsPanel::*action)()) {
    if (button) button->onClick.AddListener([self, action] {
      if (!self) return;
      if (self->click) self->click();
      ((*self).*action)();
    });
  };
  bind(CameraShakeButton, &ComfortSettingsPanel::NextCameraShake);
  bind(SlowMotionCamerasButton, &ComfortSettingsPanel::NextSlowMotionCameras);
  bind(AimAssistStrengthButton, &ComfortSettingsPanel::NextAimAssistStrength);
  bind(ColourPaletteButton, &ComfortSettingsPanel::NextColourPalette);
  // Same as bind, but the value to store is fixed when the button is wired, so each button of a
  // pair always sets one state.
  auto pair = [self](const Handle<Button>& button, void (ComfortSettingsPanel::*action)(bool), bool value) {
    if (button) button->onClick.AddListener([self, action, value] {
      if (!self) return;
      if (self->click) self->click();
      ((*self).*action)(value);
    });
  };
  // As the other pairs: the "on" button shows while the option is on, and pressing it turns it off.
  pair(InvertAimOnButton, &ComfortSettingsPanel::SetInvertAim, false);
  pair(InvertAimOffButton, &ComfortSettingsPanel::SetInvertAim, true);
  pair(SubtitlesOnButton, &ComfortSettingsPanel::SetSubtitles, false);
  pair(SubtitlesOffButton, &ComfortSettingsPanel::SetSubtitles, true);
}

void ComfortSettingsPanel::Refresh() {
  const float sensitivity = DataSaver::AimSensitivity;
  // Set without notifying, otherwise showing a value would run the slider's change handler and
  // write the setting back.
  if (AimSensitivitySlider) AimSensitivitySlider->SetValueWithoutNotify(sensitivity);
  SetText(AimSensitivityText, OneDecimal(sensitivity));
  // The slider and its text show what ComfortRules makes of the stored bonus, not the raw number.
  const float fov = ComfortRules::FieldOfView(0, DataSaver::FieldOfViewBonus);
  if (FieldOfViewSlider) FieldOfViewSlider->SetValueWithoutNotify(fov);
  SetText(FieldOfViewText, Widening(fov));
  // Only a stored 1 counts as on; any other number shows the off button.
  ShowPair(InvertAimOnButton.get(), InvertAimOffButton.get(), DataSaver::InvertAimY == 1);
  ShowPair(SubtitlesOnButton.get(), SubtitlesOffButton.get(), DataSaver::Subtitles == 1);
  SetText(CameraShakeText, LevelName(DataSaver::CameraShake));
  SetText(SlowMotionCamerasText, LevelName(DataSaver::SlowMotionCameras));
  SetText(AimAssistStrengthText, StrengthName(DataSaver::AimAssistStrength));
  const int palette = ComfortRules::Palette(DataSaver::ColourPalette);
  // Palette 0 has no entry in paletteNames, so names are shifted by one: palette 2 reads entry 1.
  // A palette beyond the list falls back to "Standard" instead of reading past its end.
  SetText(ColourPaletteText, palette == 0 || static_cast<size_t>(palette) > paletteNames.size()
                                 ? std::string("Standard")
                                 : paletteNames[static_cast<size_t>(palette - 1)]);
}

// No Refresh here: the slider already stands at this value, and nothing else on the column depends
// on it.
void ComfortSettingsPanel::OnAimSensitivityChanged(float value) {
  DataSaver::AimSensitivity = value;
  SetText(AimSensitivityText, OneDecimal(value));
}

void ComfortSettingsPanel::OnFieldOfViewChanged(float value) {
  DataSaver::FieldOfViewBonus = value;
  SetText(FieldOfViewText, Widening(value));
}

void ComfortSettingsPanel::SetInvertAim(bool isOn) {
  DataSaver::InvertAimY = isOn ? 1 : 0;
  Refresh();
}

void ComfortSettingsPanel::SetSubtitles(bool isOn) {
  DataSaver::Subtitles = isOn ? 1 : 0;
  Refresh();
}

void ComfortSettingsPanel::NextCameraShake() {
  DataSaver::CameraShake = NextLevel(DataSaver::CameraShake);
  Refresh();
}

void ComfortSettingsPanel::NextSlowMotionCameras() {
  DataSaver::SlowMotionCameras = NextLevel(DataSaver::SlowMotionCameras);
  Refresh();
}

void ComfortSettingsPanel::NextAimAssistStrength() {
  const int32_t s = DataSaver::AimAssistStrength;
  // The last strength and any stored number out of range both go to 0: with a maximum of 3, 2
  // becomes 3, while 3, 7 and -1 become 0.
  DataSaver::AimAssistStrength = s >= 0 && s < ComfortRules::kMaxAimAssistStrength ? s + 1 : 0;
  Refresh();
}

void ComfortSettingsPanel::NextColourPalette() {
  // The remainder closes the cycle: with four palettes, 3 becomes (3 + 1) % 4 = 0.
  DataSaver::ColourPalette = (ComfortRules::Palette(DataSaver::ColourPalette) + 1) % ComfortRules::kPaletteCount;
  Refresh();
}

}  // namespace gv
