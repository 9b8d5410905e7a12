#pragma once

#include <filesystem>
#include <string>

namespace gv {

// The folder that holds the save, the log and the analytics file.
struct DataDirectory {
  // $XDG_DATA_HOME/gunvale, or ~/.local/share/gunvale.
  static std::filesystem::path Default();
  // Creates the folder if needed and checks that a file can be written in it; on failure
  // `error` says which folder and why.
  static bool Prepare(const std::filesystem::path& dir, std::string& error);
};

}  // namespace gv
