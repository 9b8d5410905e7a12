#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace gv {

// An exclusive lock on a data directory: `flock` on DIR/gunvale.lock, held while the object lives
// and released by the kernel when the process dies, however it dies. The game and
// `gunvale prefs set` take it, so two writers never share one preference store; a second one is
// refused with "another Gunvale is running with data directory DIR".
class DataDirLock {
 public:
  static constexpr const char* kFileName = "gunvale.lock";

  // Creates the directory when needed. Null with `error` set when the lock is held elsewhere,
  // the lock file cannot be created, or something other than a plain file stands in its place (a
  // symbolic link is never followed, a named pipe never waited on).
  static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dataDir, std::string& error);
  ~DataDirLock();

  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  DataDirLock(std::filesystem::path dataDir, int fd) : dataDir_(std::move(dataDir)), fd_(fd) {}

  std::filesystem::path dataDir_;
  int fd_;
};

}  // namespace gv
