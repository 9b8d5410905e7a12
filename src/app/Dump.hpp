#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace gv {

// The game's state as JSON for testers (`--dump FILE`, the script's "dump" step): the loaded
// scenes, the clock, the UI objects active on screen and one section per part of the game that
// has one (docs/command-line.md lists the fields).
class Dump {
 public:
  using Section = std::function<nlohmann::ordered_json()>;
  // A section shown under `name` (e.g. "GameplayHandler"); an empty name puts the keys of the
  // section's object at the top level. A section that gives null is left out.
  static void AddSection(const std::string& name, Section section);
  static void ClearSections();
  static nlohmann::ordered_json Capture();
  // False when the file cannot be written, with `error` naming the file and the cause.
  static bool Write(const std::filesystem::path& file, std::string& error);
};

}  // namespace gv
