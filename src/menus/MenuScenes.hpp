#pragma once

namespace gv {

class LoadingScreen;
class ObjectIndex;

// The builders of the start-up and menu scenes.
struct MenuScenes {
  static constexpr const char* kSplash = "Splash";
  static constexpr const char* kLevelStart = "LevelStart";
  // Object layers of the menu scene, and so the bits of its camera's culling masks.
  static constexpr int kUILayer = 5;
  static constexpr int kLevelsLayer = 8;
  static constexpr int kWeaponsLayer = 9;
  static constexpr int kCharacterLayer = 10;
  // The testers' aids (`--test-aids`): the menu's buttons that add currency and the settings'
  // vibration test panel; a shipped game has none.
  static inline bool testAids = false;

  static void BuildSplash();
  static void BuildMenu();
  // `--level N` runs: the service objects and a loading panel that loads the level's environment.
  static void BuildLevelStart();
  // The loading panel's fields from an authored layout (`panel` names the panel's object).
  static LoadingScreen* AddLoadingScreen(const ObjectIndex& ui, const char* panel, bool isSplash);
};

}  // namespace gv
