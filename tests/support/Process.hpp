#pragma once

#include <filesystem>
#include <string>

namespace gv::test {

struct ProcessResult {
  int exitCode = -1;
  std::string out, err;
};

// Runs the game binary with `arguments` (a shell-quoted string) and collects what it printed.
ProcessResult RunGunvale(const std::string& arguments);

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& file);

}  // namespace gv::test
