#pragma once

#include <optional>
#include <string>

namespace gv {

// What the game may ask about the machine: the platform's name, its memory and its system API
// level. Memory figures come from the operating system; a test may set its own.
class SystemInfo {
 public:
  // "Linux", "Windows", "macOS" or "Unknown": the desktop the game was built for.
  static std::string platformName();
  // False on every platform the game is built for today (no phone build).
  static bool isMobilePlatform() { return false; }
  // The mobile system's API level; 0 on a desktop.
  static int apiLevel() { return 0; }

  // Total physical memory in megabytes (MiB), and what the system could give now without swapping.
  static int systemMemorySize();
  static int availableMemorySize();
  // Pretends the machine has `megabytes` of memory (total and available); nothing: the real figures.
  static void SetSystemMemorySizeForTesting(std::optional<int> megabytes);

  // Graphics memory in megabytes (MiB): the dedicated memory the graphics driver reports, or,
  // where no driver reports any (a GPU that shares the system memory, as most desktops' do),
  // half the system memory, the share such a GPU may take. Never 0 for a machine that draws.
  // A test may set its own figure.
  static int graphicsMemorySize();
  static void SetGraphicsMemorySizeForTesting(std::optional<int> megabytes);
};

}  // namespace gv
