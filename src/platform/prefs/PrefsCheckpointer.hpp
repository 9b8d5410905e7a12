#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
  // A storm of writes is checkpointed after this many, without waiting out the delay: the WAL stays
  // small enough to stay in the CPU's cache, which keeps each write as cheap as a bare commit.
  static constexpr uint32_t kEarlyCheckpointWrites = 256;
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

  // Copies the WAL into the database with a checkpoint of `mode` (the checkpoint syncs the WAL
  // before and the database after) and, when all of it was copied, starts the WAL over with a
  // one-page write on `db`. Without that, the main thread's next write would restart the WAL
  // itself, and a restart syncs the new WAL header: an fsync inside a frame. True when the whole
  // WAL reached the database file.
  static bool CheckpointAndRestart(sqlite3* db, int mode);

  // Called by the main thread after each committed write: one atomic increment, and a wake-up
  // only for the first write since the last checkpoint and at kEarlyCheckpointWrites.
  void NoteWrite();

 private:
  PrefsCheckpointer(sqlite3* db, std::mutex& checkpointMutex);
  void Run();
  bool CheckpointOnce();
  static void RestartWal(sqlite3* db);

  sqlite3* db_;
  std::mutex& checkpointMutex_;
  std::atomic<uint32_t> pendingWrites_{0};  // committed since the last checkpoint began
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace gv
