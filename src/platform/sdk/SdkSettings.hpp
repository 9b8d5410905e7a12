#pragma once

#include <filesystem>

namespace gv {

// What the application tells the SDK stand-ins before the first frame: where the data directory
// is. The analytics stand-in appends to `analytics.jsonl` there and remote config reads
// `remote-config.json` from it. With no directory set (a test, a tool), analytics lines are
// dropped and remote config has no server values. Main thread only.
class SdkSettings {
 public:
  static void SetDataDirectory(const std::filesystem::path& dir);
  static const std::filesystem::path& dataDirectory();
};

}  // namespace gv
