#include "platform/core/DataDirectory.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>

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
  // A small file written and closed: a directory the game may not write, and a disk too full to
  // take two bytes, stop the start here, before anything in the folder is changed.
  const auto probe = dir / Cat(".write-check-", ::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  int cause = fd < 0 ? errno : 0;
  errno = 0;
  if (fd >= 0 && ::write(fd, "ok", 2) != 2) cause = errno ? errno : ENOSPC;  // short: no room left
  if (fd >= 0 && ::close(fd) != 0 && cause == 0) cause = errno;
  if (cause != 0) {
    error = Cat("the data directory ", dir, " cannot be written to: ", std::strerror(cause));
    std::filesystem::remove(probe, ec);
    return false;
  }
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace gv
