#include "platform/prefs/DataDirLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.hpp"

namespace gv {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    error = Cat("DataDirLock: cannot create the data directory ", dataDir.string(), ": ", ec.message());
    return nullptr;
  }
  const auto lockFile = dataDir / kFileName;
  // O_CLOEXEC: a program the game starts must not inherit, and so keep, the lock.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Cat("DataDirLock: cannot open ", lockFile.string(), ": ", std::strerror(errno));
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) {
      error = Cat("another Gunvale is running with data directory ", dataDir.string());
    } else {
      error = Cat("DataDirLock: cannot lock ", lockFile.string(), ": ", std::strerror(cause));
    }
    return nullptr;
  }
  // The holder's process id, for a person looking at the directory; the lock itself is the flock.
  const std::string pid = Cat(::getpid(), "\n");
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const auto written = ::write(fd, pid.data(), pid.size());
  }
  return std::unique_ptr<DataDirLock>(new DataDirLock(dataDir, fd));
}

DataDirLock::~DataDirLock() { ::close(fd_); }

}  // namespace gv
