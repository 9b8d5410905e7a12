/*
 * Chooses the default folder from environment variables, and tests a given folder by creating a
 * small file in it and removing that file again.
 */
#include "platform/core/DataDirectory.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/Log.hpp"

namespace gv {

std::filesystem::path DataDirectory::Default() {
  // An empty variable counts as unset, here and for HOME below.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gunvale";
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative to the current directory.
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "gunvale";
}

bool DataDirectory::Prepare(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    error = Cat("the data directory ", dir, " cannot be created: ", ec ? ec.message() : "a file of that name exists");
    return false;
  }
  // The process id in the name keeps two running copies from using the same probe file.
  const auto probe = dir / Cat(".write-check-", ::getpid());
  {
    std::ofstream out(probe);
    out << "ok";
    if (!out) {
      error = Cat("the data directory ", dir, " cannot be written to");
      std::filesystem::remove(probe, ec);
      return false;
    }
  }
  // The inner scope has closed the stream by now, so the file is removed after its last write.
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace gv
