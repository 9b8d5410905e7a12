#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "level/content/AirstrikeDef.hpp"
#include "level/content/EnvironmentDef.hpp"
#include "level/content/GameplayDef.hpp"
#include "level/content/LevelDef.hpp"
#include "level/content/PropsDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// All the level content of the game, loaded and checked together: gameplay.json, the four
// environments it names and the 36 level slots. Either all of it or every error found.
//
//   content/gameplay.json
//   content/airstrike.json (the levels' airstrike points are checked against it)
//   content/environments/<SceneName>.json
//   content/levels/level_00.json .. level_35.json
//   content/props/props.json (the templates of the environments' breakables)
struct ContentCatalogue {
  static constexpr int kLevelCount = 36;  // level index 0 is the tutorial

  GameplayDef gameplay;
  AirstrikeDef airstrike;
  std::vector<EnvironmentDef> environments;  // one per gameplay.SceneNames entry, same order
  std::vector<LevelDef> levels;              // index = level index
  PropsDef props;

  static ContentResult<ContentCatalogue> Load(const std::filesystem::path& contentDir);

  // content/ of the source tree the game was built from; `--content DIR` replaces it.
  static std::filesystem::path DefaultDirectory();
  static std::filesystem::path GameplayFile(const std::filesystem::path& contentDir);
  static std::filesystem::path EnvironmentFile(const std::filesystem::path& contentDir,
                                               std::string_view sceneName);
  static std::filesystem::path LevelFile(const std::filesystem::path& contentDir, int levelIndex);
};

}  // namespace gv
