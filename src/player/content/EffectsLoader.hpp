#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "player/content/EffectsDef.hpp"

namespace gv {

// Loads content/effects/effects.json. Effect names are distinct, and the four names the game's
// callers ask for ("Blood", "Concrete", "Metal", "Explosion") must be there.
struct EffectsLoader {
  static constexpr int kVersion = 1;

  static ContentResult<EffectsDef> Load(const std::filesystem::path& file);
  static ContentResult<EffectsDef> Parse(std::string_view text, std::string file);
};

}  // namespace gv
