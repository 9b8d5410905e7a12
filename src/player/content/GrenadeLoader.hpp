#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "player/content/GrenadeDef.hpp"

namespace gv {

// Loads content/player/grenade.json (GrenadeDef). Layers are physics layer numbers 0..31, at
// least one, none twice; the gravity points down.
struct GrenadeLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "player/grenade.json";  // under content/

  static ContentResult<GrenadeDef> Load(const std::filesystem::path& file);
  static ContentResult<GrenadeDef> Parse(std::string_view text, std::string file);
};

}  // namespace gv
