#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "enemies/content/EnemyContent.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads the enemy template: content/enemies/enemy.json (its values) and content/animators/enemy.json
// (its animation controller). Refused, with file, JSON pointer and reason: an unknown hit zone or
// weapon kind, a zone without a body part or with two, a fire rate of 0 or below, a joint whose
// parent is not a part, a carried kind without a weapon, a bullet that could strike an enemy, a
// grenade that no layer sets off or that lists an enemy layer; and a controller without a
// parameter the enemy sets, a layer it weighs, or the base layer's "Shocked".
struct EnemyContentLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "enemies/enemy.json";
  static constexpr const char* kAnimatorPath = "animators/enemy.json";
  static constexpr int kGrenadeLayer = 5;  // the controller's layer of the grenade throw

  static ContentResult<EnemyContent> Load(const std::filesystem::path& contentDir);
  // The template's values only (no controller); `file` names the text in errors.
  static ContentResult<EnemyContent> Parse(std::string_view text, std::string file);
};

}  // namespace gv
