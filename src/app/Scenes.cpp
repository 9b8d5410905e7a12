#include "app/Scenes.hpp"

#include "app/Dump.hpp"
#include "level/GameContent.hpp"
#include "enemies/EnemyDump.hpp"
#include "level/LevelDump.hpp"
#include "level/LevelScenes.hpp"
#include "menus/MenuDump.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/core/Scene.hpp"
#include "player/PlayerDump.hpp"

namespace gv {

void Scenes::RegisterAll() {
  SceneManager::Register(MenuScenes::kSplash, [] { MenuScenes::BuildSplash(); });
  SceneManager::Register(MenuScenes::kLevelStart, [] { MenuScenes::BuildLevelStart(); });
  const GameplayDef& gameplay = GameContent::catalogue().gameplay;
  SceneManager::Register(gameplay.MenuSceneName, [] { MenuScenes::BuildMenu(); });
  for (size_t band = 0; band < gameplay.SceneNames.size(); ++band)
    SceneManager::Register(gameplay.SceneNames[band], [band] { LevelScenes::BuildEnvironment(band); });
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
  Dump::AddSection("menu", [] { return DumpMenu(); });
}

const char* Scenes::First() { return MenuScenes::kSplash; }

}  // namespace gv
