/*
 * Shows the main panel and the currency labels, and leads from the main button into a level. What
 * OpenMainMenu does depends on the panel's state: the call from Start shows a hidden panel, and a
 * later call that finds it active goes on to OpenLoading. There the scene name is set before the
 * loading panel is activated, because activation is what sets the load going.
 */
#include "menus/MainMenuManagerScript.hpp"

#include "level/LevelFlow.hpp"
#include "menus/LoadingScreen.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void MainMenuManagerScript::Start() {
  // The menu scene starts with the main panel hidden: an active one would start the level here.
  OpenMainMenu();
  UpdateAllCurrency();
}

void MainMenuManagerScript::OpenMainMenu() {
  if (mainMenuPanel && mainMenuPanel->activeSelf()) {
    OpenLoading();
    return;
  }
  Log::Once("menu:panels", "the menu's panel stack and meta-game panels are not built yet: the main panel is shown");
  if (mainMenuPanel) mainMenuPanel->SetActive(true);
}

void MainMenuManagerScript::OpenLoading() {
  const int level = testingPurpose.isTesting ? testingPurpose.TestingLevelIndex : DataSaver::currentLevel;
  const int band = EnvironmentBand(level);
  // A negative band leaves the loading screen's scene name as it was.
  if (band >= 0 && loadingScreen) loadingScreen->sceneToLoad = ScenesToLoad[static_cast<size_t>(band)];
  if (LoadingPanel) LoadingPanel->SetActive(true);
}

void MainMenuManagerScript::OnCashUpdate(int cash) {
  if (cashDisplaytxt) cashDisplaytxt->text = std::to_string(cash);
}

void MainMenuManagerScript::OnGoldUpdate(int gold) {
  if (goldDisplaytxt) goldDisplaytxt->text = std::to_string(gold);
}

void MainMenuManagerScript::UpdateAllCurrency() {
  OnCashUpdate(DataSaver::Cash);
  OnGoldUpdate(DataSaver::Gold);
}

}  // namespace gv
