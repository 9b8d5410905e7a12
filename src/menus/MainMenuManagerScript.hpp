#pragma once

#include <array>
#include <string>

#include "progress/TestingPurpose.hpp"
#include "platform/core/Core.hpp"

namespace gv {

class LoadingScreen;
class Text;

// The menu scene's controller. For now it holds the main panel, the currencies and the way into
// a level (the main button and the loading panel); the panel stack, the bottom bar, the meta-game
// panels and the arsenal tutorial come with the menu's own work.
class MainMenuManagerScript : public Behaviour {
 public:
  static inline Handle<MainMenuManagerScript> instance;

  Handle<Text> cashDisplaytxt, goldDisplaytxt;
  Handle<GameObject> mainMenuPanel;
  Handle<GameObject> LoadingPanel;
  std::array<std::string, 4> ScenesToLoad;  // gameplay scenes of the level bands
  Handle<LoadingScreen> loadingScreen;
  TestingPurpose testingPurpose;

  // The main button: shows the main panel, or, when it is showing already, starts the next level.
  void OpenMainMenu();
  // Hands the scene of the level's band to the loading screen and shows the loading panel.
  void OpenLoading();
  void OnCashUpdate(int cash);
  void OnGoldUpdate(int gold);
  void UpdateAllCurrency();

 protected:
  void Awake() override { instance = this; }
  void Start() override;
};

}  // namespace gv
