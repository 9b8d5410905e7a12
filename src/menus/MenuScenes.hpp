#pragma once

namespace gv {

class LoadingScreen;
class ObjectIndex;

// The builders of the start-up and menu scenes.
struct MenuScenes {
  static constexpr const char* kSplash = "Splash";
  static constexpr const char* kLevelStart = "LevelStart";
  static void BuildSplash();
  static void BuildMenu();
  // `--level N` runs: the service objects and a loading panel that loads the level's environment.
  static void BuildLevelStart();
  // The loading panel's fields from an authored layout (`panel` names the panel's object).
  static LoadingScreen* AddLoadingScreen(const ObjectIndex& ui, const char* panel, bool isSplash);
};

}  // namespace gv
