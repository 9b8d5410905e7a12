#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "level/content/EnvironmentDef.hpp"
#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"

namespace gv {

// Loads one environment file. Its `name` must be the scene name it is loaded for, which is
// also the file's name, so a copied file that still names another scene is caught.
struct EnvironmentLoader {
  static constexpr int kVersion = 1;

  static ContentResult<EnvironmentDef> Load(const std::filesystem::path& file, std::string_view sceneName);
  static ContentResult<EnvironmentDef> Parse(std::string_view text, std::string file,
                                             std::string_view sceneName);

  static void Read(ObjectReader& root, EnvironmentDef& environment);
};

}  // namespace gv
