#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorControllerDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Reads animation controllers (content/animators/<name>.json, version 1). A file is refused as a
// whole, with file, JSON pointer and reason, when a key is unknown, a value is out of range, or a
// name does not resolve (a parameter, a state, a default state).
class AnimatorControllerLoader {
 public:
  static constexpr int kVersion = 1;

  static ContentResult<AnimatorControllerDef> LoadFile(const std::filesystem::path& path);
  // `file` names the text in errors; the controller is named after its stem.
  static ContentResult<AnimatorControllerDef> LoadText(std::string_view text, const std::string& file);
};

}  // namespace gv
