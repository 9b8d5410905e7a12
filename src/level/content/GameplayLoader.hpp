#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "level/content/GameplayDef.hpp"
#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"

namespace gv {

// Loads content/gameplay.json, the gameplay controller's scene names and level lists.
struct GameplayLoader {
  static constexpr int kVersion = 1;
  static constexpr size_t kSceneCount = 4;  // one environment per level-index band
  // The first band's scene is known to the loading screen by this name.
  static constexpr std::string_view kFirstSceneName = "DesertEnvironment";

  static ContentResult<GameplayDef> Load(const std::filesystem::path& file);
  static ContentResult<GameplayDef> Parse(std::string_view text, std::string file);

  static void Read(ObjectReader& root, GameplayDef& gameplay);
  static void Check(const GameplayDef& gameplay, ContentContext& context);

  // Scene names become file names (content/environments/<name>.json), so only letters,
  // digits, spaces, '_' and '-' are allowed: no separator, no "..", nothing that leaves the folder.
  static bool IsSafeSceneName(std::string_view name);
};

}  // namespace gv
