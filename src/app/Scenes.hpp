#pragma once

namespace gv {

// The scene registry: every scene the game can load, registered by name with its builder, and
// the dump sections of the game's parts.
struct Scenes {
  static void RegisterAll();
  static void AddDumpSections();
  // The scene a run starts from.
  static const char* First();
};

}  // namespace gv
