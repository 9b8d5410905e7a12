#pragma once

namespace gv {

// The scene registry: every scene the game can load, registered by name with its builder.
// Until the game's own scenes exist the boot scene is empty.
struct Scenes {
  static constexpr const char* kBoot = "Boot";
  static void RegisterAll();
  // The scene a run starts from.
  static const char* First();
};

}  // namespace gv
