#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "enemies/content/EnemyVoicesDef.hpp"
#include "platform/anim/AnimatorControllerDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/enemies/voices.json. Refused, with file, JSON pointer and reason: a clip named
// twice or a syllable past the clip's end; a voice kind listed twice; a line, hit, death, taunt
// or ambient voice naming a clip not in `clips`; a taunt named twice; and, against the enemy's
// controller, a taunt without a trigger of its name or a taunt layer the controller lacks.
struct EnemyVoicesLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "enemies/voices.json";
  static constexpr float kMaxClipSeconds = 3;

  static ContentResult<EnemyVoicesDef> Load(const std::filesystem::path& file);
  static ContentResult<EnemyVoicesDef> Parse(std::string_view text, std::string file);
  static ContentErrors CheckAgainstController(const EnemyVoicesDef& voices, const AnimatorControllerDef& anim,
                                              const std::string& file);
};

}  // namespace gv
