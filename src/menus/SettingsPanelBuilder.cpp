/*
 * Assembles a settings manager with its audio sources, then connects it to the panel found in the
 * layout. Build makes the sources and the vibration manager first, so a layout without the panel
 * still yields a manager with its sounds. The isMainMenu flag picks the music and decides whether
 * the policy and privacy buttons are wired. WireLevelOpenAndClose takes a finished manager and
 * adds the buttons that show and hide the panel.
 */
#include "menus/SettingsPanelBuilder.hpp"

#include "menus/ComfortSettingsBuilder.hpp"
#include "menus/MenuScenes.hpp"
#include "menus/PrivacySettingsButton.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/VibrationManager.hpp"
#include "menus/VibrationTest.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

// The source sits on a new child of the owner, so it lives and dies with the owner's object.
AudioSource* Source(GameObject* owner, const char* name, const char* clip, bool loop, bool playOnAwake, float volume) {
  auto* source = GameObject::Create(name, owner->transform())->AddComponent<AudioSource>();
  source->clip = GameClips::Get(clip);
  source->loop = loop;
  source->playOnAwake = playOnAwake;
  source->volume = volume;
  return source;
}

// The vibration test beside the settings, for testers only (`--test-aids`): its pattern is the
// text it shows. A shipped game has none.
void WireVibrationTest(const ObjectIndex& panel) {
  GameObject* testPanel = panel.Get("VibrationTestPanel");
  if (!testPanel) return;
  if (!MenuScenes::testAids) {
    // Destroyed rather than hidden, so nothing can show it later in this scene.
    GameObject::Destroy(testPanel);
    return;
  }
  testPanel->SetActive(true);
  auto* test = testPanel->AddComponent<VibrationTest>();
  if (auto* pattern = panel.Component<Text>("inputValue")) test->inputValue = pattern->text;
  if (auto* tap = panel.Component<Button>("TapVibratePatternButton"))
    tap->onClick.AddListener([h = Handle<VibrationTest>(test)] { if (h) h->TapVibratePattern(); });
}

// The menu's privacy button: the consent state in its text, one tap to withdraw.
void WirePrivacyButton(const ObjectIndex& panel, SettingsManager* settings) {
  auto* button = panel.Component<Button>("PrivacySettingsButton");
  if (!button) return;
  auto* privacy = button->gameObject()->AddComponent<PrivacySettingsButton>();
  privacy->label = panel.Component<Text>("PrivacySettingsText");
  privacy->settings = settings;
  // OnEnable may have run before the label was assigned, when Refresh writes nothing, so the text
  // is filled in here.
  privacy->Refresh();
  button->onClick.AddListener([h = Handle<PrivacySettingsButton>(privacy)] { if (h) h->Withdraw(); });
}

}  // namespace

SettingsManager* SettingsPanelBuilder::Build(const ObjectIndex& ui, bool isMainMenu) {
  GameObject* object = GameObject::Create("SettingsManager");
  auto* settings = object->AddComponent<SettingsManager>();
  settings->isMainMenu = isMainMenu;
  settings->privacyPolicyUrl = GlobalConstant::PrivacyPolicy;
  // Read once: both tracks take their starting volume from this value, the second through
  // SecondMusicVolume.
  const float music = DataSaver::Music;
  settings->BackgroundMusic = Source(object, "BackgroundMusic",
                                     isMainMenu ? GameClips::kTitleMusic : GameClips::kGameplayMusic1, true, true, music);
  // Only a level gets the second track, which stays silent (playOnAwake is false) until
  // PlaySecondMusicGameplay starts it. In the menu the handle stays empty, which the manager's
  // music methods check for.
  if (!isMainMenu)
    settings->SecondBackgroundMusicGameplay = Source(object, "SecondBackgroundMusicGameplay", GameClips::kGameplayMusic2,
                                                     true, false, SettingsManager::SecondMusicVolume(music));
  settings->ButtonClick = Source(object, "ButtonClick", GameClips::kClick, false, false, 1);
  GameObject::Create("VibrationManager", object->transform())->AddComponent<VibrationManager>();

  GameObject* panelObject = ui.Get("settingsPanel");
  if (!panelObject) return settings;
  // Indexed from the panel down, so the controls are looked up in the panel and not in the rest of
  // the layout.
  const ObjectIndex panel(panelObject);
  settings->musicSlider = panel.Component<Slider>("musicSlider");
  settings->volumeSlider = panel.Component<Slider>("volumeSlider");
  settings->hapticOnButton = panel.Component<Button>("hapticOnButton");
  settings->hapticOffButton = panel.Component<Button>("hapticOffButton");
  settings->AimAssistOnButton = panel.Component<Button>("AimAssistOnButton");
  settings->AimAssistOffButton = panel.Component<Button>("AimAssistOffButton");
  if (isMainMenu) settings->termsPolicyButton = panel.Component<Button>("termsPolicyButton");
  WireVibrationTest(panel);
  if (isMainMenu) WirePrivacyButton(panel, settings);
  ComfortSettingsBuilder::Build(panel, settings);
  return settings;
}

void SettingsPanelBuilder::WireLevelOpenAndClose(const ObjectIndex& ui, SettingsManager* settings) {
  GameObject* panelObject = ui.Get("settingsPanel");
  if (!panelObject || !settings) return;
  const Handle<GameObject> panel(panelObject);
  const Handle<SettingsManager> self(settings);
  if (auto* open = ui.Component<Button>("OpenSettingsButton"))
    open->onClick.AddListener([panel, self] {
      // Both handles are tested on each tap, because the button may outlive the panel or the
      // manager.
      if (!self || !panel) return;
      self->PlayButtonClick();
      self->SettingsBtnClicked();
      panel->SetActive(true);
    });
  // Looked up inside the panel, so a GoBackButton elsewhere in the layout is not taken by mistake.
  if (auto* back = ObjectIndex(panelObject).Component<Button>("GoBackButton"))
    back->onClick.AddListener([panel, self] {
      if (!self || !panel) return;
      self->PlayButtonClick();
      panel->SetActive(false);
    });
}

}  // namespace gv
