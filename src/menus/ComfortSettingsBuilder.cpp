/*
 * Turns a settings layout into a working comfort column: it adds the panel component to the
 * overlay's root, fills its control handles by object name, and hands it the palette names and a
 * click callback. A layout without settingsPanel or ComfortTitle gets no component and the caller
 * receives null. A single control may be absent, since the panel tests its handles before using
 * them.
 */
#include "menus/ComfortSettingsBuilder.hpp"

#include "level/GameContent.hpp"
#include "menus/ComfortSettingsPanel.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

ComfortSettingsPanel* ComfortSettingsBuilder::Build(const ObjectIndex& panel, SettingsManager* settings) {
  GameObject* root = panel.Get("settingsPanel");
  if (!root || !panel.Get("ComfortTitle")) return nullptr;
  auto* c = root->AddComponent<ComfortSettingsPanel>();
  c->AimSensitivitySlider = panel.Component<Slider>("AimSensitivitySlider");
  c->FieldOfViewSlider = panel.Component<Slider>("FieldOfViewSlider");
  c->AimSensitivityText = panel.Component<Text>("AimSensitivityText");
  c->FieldOfViewText = panel.Component<Text>("FieldOfViewText");
  c->InvertAimOnButton = panel.Component<Button>("InvertAimOnButton");
  c->InvertAimOffButton = panel.Component<Button>("InvertAimOffButton");
  c->SubtitlesOnButton = panel.Component<Button>("SubtitlesOnButton");
  c->SubtitlesOffButton = panel.Component<Button>("SubtitlesOffButton");
  c->CameraShakeButton = panel.Component<Button>("CameraShakeButton");
  c->SlowMotionCamerasButton = panel.Component<Button>("SlowMotionCamerasButton");
  c->AimAssistStrengthButton = panel.Component<Button>("AimAssistStrengthButton");
  c->ColourPaletteButton = panel.Component<Button>("ColourPaletteButton");
  c->CameraShakeText = panel.Component<Text>("CameraShakeText");
  c->SlowMotionCamerasText = panel.Component<Text>("SlowMotionCamerasText");
  c->AimAssistStrengthText = panel.Component<Text>("AimAssistStrengthText");
  c->ColourPaletteText = panel.Component<Text>("ColourPaletteText");
  // The order counts: the panel reads entry palette - 1, so the first name pushed is that of
  // palette 1.
  for (const HudPaletteDef& p : GameContent::accessibility().palettes) c->paletteNames.push_back(p.name);
  // A handle is captured and tested at each press, so without a settings manager the controls work
  // silently.
  const Handle<SettingsManager> owner(settings);
  c->click = [owner] { if (owner) owner->PlayButtonClick(); };
  return c;
}

}  // namespace gv
