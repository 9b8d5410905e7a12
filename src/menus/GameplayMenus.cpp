/*
 * Puts together the menu objects a level uses and forwards the level's requests to them. Build
 * creates the parts first, then hands them to one component whose methods each pass a call on to
 * the part that handles it. Each method checks its handle first, so a missing part turns the
 * request into nothing, which Vibrate and LoadScene report as false.
 */
#include "menus/GameplayMenus.hpp"

#include "menus/LoadingScreen.hpp"
#include "menus/MenuScenes.hpp"
#include "menus/RateUsPopUp.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/SettingsPanelBuilder.hpp"
#include "menus/VibrationController.hpp"
#include "platform/core/ObjectIndex.hpp"

namespace gv {

GameplayMenus* GameplayMenus::Build(const ObjectIndex& ui) {
  gv::LoadingScreen* loading = MenuScenes::AddLoadingScreen(ui, "LoadingScreen", false);
  SettingsManager* settings = SettingsPanelBuilder::Build(ui, false);
  SettingsPanelBuilder::WireLevelOpenAndClose(ui, settings);
  auto* rateUs = GameObject::Create("RateUsPopUp")->AddComponent<RateUsPopUp>();
  auto* vibration = GameObject::Create("VibrationController")->AddComponent<VibrationController>();
  auto* menus = GameObject::Create("GameplayMenus")->AddComponent<GameplayMenus>();
  menus->LoadingScreen = loading;
  menus->LoadingScreenObject = ui.Get("LoadingScreen");
  menus->settingsManager = settings;
  menus->rateUsPopUp = rateUs;
  menus->vibrationController = vibration;
  return menus;
}

void GameplayMenus::PlayButtonClick() {
  if (settingsManager) settingsManager->PlayButtonClick();
}

void GameplayMenus::StopMusic() {
  if (settingsManager) settingsManager->DisablebackgroundMusic();
}

void GameplayMenus::PlayAlertMusic() {
  if (settingsManager) settingsManager->PlaySecondMusicGameplay();
}

bool GameplayMenus::Vibrate(int milliseconds) {
  if (!vibrationController) return false;
  vibrationController->VibrateDevice(milliseconds);
  // True means the request was passed on, not that the device really vibrated.
  return true;
}

bool GameplayMenus::LoadScene(const std::string& sceneName) {
  if (!LoadingScreen) return false;
  // The name is set before the activation below, because the panel starts loading by itself once
  // its object becomes active.
  LoadingScreen->sceneToLoad = sceneName;
  GameObject* object = LoadingScreenObject ? LoadingScreenObject.get() : LoadingScreen->gameObject();
  object->SetActive(true);
  return true;
}

std::string GameplayMenus::SceneToLoad() const { return LoadingScreen ? LoadingScreen->sceneToLoad : std::string(); }

void GameplayMenus::OfferRateUs() {
  if (rateUsPopUp) rateUsPopUp->CallFromGameplay();
}

}  // namespace gv
