#pragma once

#include <filesystem>
#include <string_view>

#include "level/content/AccessibilityDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/ui/accessibility.json: the subtitles of the voice clips and the HUD's three
// colour-blind-safe palettes. A clip with two lines, an empty line or a palette count other than
// three is refused with its place in the file.
struct AccessibilityLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "ui/accessibility.json";
  static constexpr size_t kPaletteCount = 3;

  static ContentResult<AccessibilityDef> Load(const std::filesystem::path& file);
  static ContentResult<AccessibilityDef> Parse(std::string_view text, std::string file);
};

}  // namespace gv
