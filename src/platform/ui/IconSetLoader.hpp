#pragma once

#include <filesystem>
#include <string>

#include "platform/content/ContentResult.hpp"
#include "platform/ui/Icons.hpp"

namespace gv {

struct UiNode;

// content/ui/icons.json: the icon set the layouts name their icons from.
//   {"version": 1,
//    "icons":   [{"name": "pause", "codepoint": 61516}, ...],
//    "sprites": [{"sprite": "CashIcon", "icon": "money"}, ...]}
// Names are unique; a sprite means an icon of the same file.
class IconSetLoader {
 public:
  static constexpr const char* kRelativePath = "ui/icons.json";

  static ContentResult<IconSetDef> Load(const std::filesystem::path& file);
  static ContentResult<IconSetDef> Parse(std::string_view text, std::string fileName);
  // Every icon a layout names is one of the set's: an unknown name is refused at its node's
  // pointer in `layoutFile` ("/root/children/3/icon").
  static ContentErrors CheckLayout(const UiNode& root, const IconSetDef& set, const std::string& layoutFile,
                                   const std::string& setFile);
};

}  // namespace gv
