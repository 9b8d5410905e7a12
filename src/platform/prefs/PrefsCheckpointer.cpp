#include "platform/prefs/PrefsCheckpointer.hpp"

#include <sqlite3.h>

#include "platform/core/Log.hpp"

namespace gv {

std::unique_ptr<PrefsCheckpointer> PrefsCheckpointer::Start(const std::filesystem::path& file,
                                                            std::mutex& checkpointMutex, std::string& error) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    error = Cat("PrefsCheckpointer: cannot open a second connection to ", file, ": ",
                db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 100);
  // A connection attaches to the WAL only once it has read the database; until then a checkpoint
  // call would quietly do nothing.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = Cat("PrefsCheckpointer: cannot read ", file, ": ", sqlite3_errmsg(db));
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<PrefsCheckpointer>(new PrefsCheckpointer(db, checkpointMutex));
}

PrefsCheckpointer::PrefsCheckpointer(sqlite3* db, std::mutex& checkpointMutex)
    : db_(db), checkpointMutex_(checkpointMutex), thread_([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

void PrefsCheckpointer::NoteWrite() {
  if (dirty_.exchange(true, std::memory_order_acq_rel)) return;
  // Taking the mutex orders this wake-up after the thread's check of `dirty_`: none is lost.
  std::lock_guard lock(mutex_);
  wake_.notify_one();
}

void PrefsCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || dirty_.load(std::memory_order_acquire); });
    // Stopping skips the pending checkpoint: the store's Save() on close does it.
    if (wake_.wait_for(lock, kBatchDelay, [this] { return stop_; })) return;
    dirty_.store(false, std::memory_order_release);
    lock.unlock();
    const bool complete = CheckpointOnce();
    lock.lock();
    if (!complete) {
      dirty_.store(true, std::memory_order_release);
      if (wake_.wait_for(lock, kRetryDelay, [this] { return stop_; })) return;
    }
  }
}

bool PrefsCheckpointer::CheckpointOnce() {
  std::lock_guard lock(checkpointMutex_);
  int walFrames = 0, copiedFrames = 0;
  // PASSIVE never blocks the main connection's writers; a checkpoint that copies frames syncs the
  // WAL before and the database after (synchronous=NORMAL).
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &copiedFrames);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
    Log::Once("prefs.checkpoint", Cat("PrefsCheckpointer: checkpoint of ", sqlite3_db_filename(db_, "main"),
                                      " failed: ", sqlite3_errmsg(db_)));
  }
  return rc == SQLITE_OK && walFrames == copiedFrames;
}

}  // namespace gv
