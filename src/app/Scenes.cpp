#include "app/Scenes.hpp"

#include "app/Dump.hpp"
#include "app/PadControls.hpp"
#include "level/GameContent.hpp"
#include "enemies/EnemyDump.hpp"
#include "level/LevelDump.hpp"
#include "level/LevelScenes.hpp"
#include "menus/GameplayMenus.hpp"
#include "menus/MenuDump.hpp"
#include "menus/MenuScenes.hpp"
#include "menus/PerformanceSettings.hpp"
#include "platform/device/Device.hpp"
#include "platform/core/Scene.hpp"
#include "player/PlayerDump.hpp"

namespace gv {

namespace {

// The machine's memory and the profile chosen from it; null until the performance settings exist.
nlohmann::ordered_json DumpPerformance() {
  const PerformanceSettings* performance = PerformanceSettings::Instance.get();
  if (!performance) return nullptr;
  nlohmann::ordered_json d;
  d["memoryMB"] = SystemInfo::systemMemorySize();
  d["profile"] = performance->profileIndex();
  d["quality"] = PerformanceSettings::CurrentProfile.QualityIndex;
  d["fps"] = PerformanceSettings::CurrentProfile.TargetFrameRate;
  return d;
}

}  // namespace

void Scenes::RegisterAll() {
  SceneManager::Register(MenuScenes::kSplash, [] { MenuScenes::BuildSplash(); });
  SceneManager::Register(MenuScenes::kLevelStart, [] { MenuScenes::BuildLevelStart(); });
  const GameplayDef& gameplay = GameContent::catalogue().gameplay;
  SceneManager::Register(gameplay.MenuSceneName, [] { MenuScenes::BuildMenu(); });
  for (size_t band = 0; band < gameplay.SceneNames.size(); ++band)
    SceneManager::Register(gameplay.SceneNames[band], [band] { LevelScenes::BuildEnvironment(band); });
  // The controller scene's panels that belong to the menus (loading, settings, rate-us, vibration).
  LevelScenes::addMenuPanels = [](const ObjectIndex& ui) {
    return InterfaceHandle<LevelMenus>(GameplayMenus::Build(ui));
  };
  SceneManager::Register(LevelScenes::kController, [] { LevelScenes::BuildController(); });
}

// GameplayHandler and LevelsHandler at the top level of the dump, then the soldier and the camera,
// while a level is loaded.
void Scenes::AddDumpSections() {
  Dump::AddSection("", [] { return DumpLevelPlay(); });
  Dump::AddSection("player", [] { return DumpPlayer(); });
  Dump::AddSection("camera", [] { return DumpCamera(); });
  Dump::AddSection("pools", [] { return DumpPools(); });
  Dump::AddSection("enemies", [] { return DumpEnemies(); });
  Dump::AddSection("performance", [] { return DumpPerformance(); });
  Dump::AddSection("menu", [] { return DumpMenu(); });
  Dump::AddSection("pad", [] { return PadControls::Dump(); });
}

const char* Scenes::First() { return MenuScenes::kSplash; }

}  // namespace gv
