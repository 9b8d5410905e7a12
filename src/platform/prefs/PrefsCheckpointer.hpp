#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace gv {

// The preference store's background thread. The main connection commits each write to the WAL
// without waiting for the disk (synchronous=NORMAL, automatic checkpoints off); this thread, on its
// own connection, checkpoints the WAL into the database shortly after a write, which syncs both
// files. So a killed process loses nothing, a power loss loses at most about a second, and no frame
// ever waits for an fsync. Internal to platform/prefs.
class PrefsCheckpointer {
 public:
  // A burst of writes (a purchase stores several keys) shares one sync; well under a second.
  static constexpr std::chrono::milliseconds kBatchDelay{200};
  // After a checkpoint that a reader held back (`gunvale prefs list`), try again this soon.
  static constexpr std::chrono::milliseconds kRetryDelay{100};

  // Opens the second connection to `file` (already a WAL database) and starts the thread.
  // `checkpointMutex` is shared with the store's Save() so the two never checkpoint at once.
  // Null with `error` set when the connection cannot be opened.
  static std::unique_ptr<PrefsCheckpointer> Start(const std::filesystem::path& file,
                                                  std::mutex& checkpointMutex, std::string& error);
  ~PrefsCheckpointer();  // stops and joins the thread

  PrefsCheckpointer(const PrefsCheckpointer&) = delete;
  PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

  // Called by the main thread after each committed write: one atomic exchange, and a wake-up
  // only for the first write since the last checkpoint.
  void NoteWrite();

 private:
  PrefsCheckpointer(sqlite3* db, std::mutex& checkpointMutex);
  void Run();
  bool CheckpointOnce();  // true when the whole WAL reached the database file

  sqlite3* db_;
  std::mutex& checkpointMutex_;
  std::atomic<bool> dirty_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace gv
