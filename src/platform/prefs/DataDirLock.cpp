#include "platform/prefs/DataDirLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
  // O_CLOEXEC: a program the game starts must not inherit, and so keep, the lock. O_NOFOLLOW and
  // O_NONBLOCK: a symbolic link planted in its place is refused, never followed (the pid written
  // below would overwrite its target), and a named pipe cannot hang the start.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    const int cause = errno;
    error = cause == ELOOP
                ? Cat("DataDirLock: ", lockFile.string(), " is a symbolic link; remove it and start again")
                : Cat("DataDirLock: cannot open ", lockFile.string(), ": ", std::strerror(cause));
    return nullptr;
  }
  // A file with a second name (a hard link) is another file too: the truncation would reach it.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
    ::close(fd);
    error = Cat("DataDirLock: ", lockFile.string(), " is not a plain file of its own; remove it and start again");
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
