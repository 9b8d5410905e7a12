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
  const uint32_t pending = pendingWrites_.fetch_add(1, std::memory_order_acq_rel) + 1;
  if (pending != 1 && pending != kEarlyCheckpointWrites) return;
  // Taking the mutex orders this wake-up after the thread's check of the count: none is lost.
  std::lock_guard lock(mutex_);
  wake_.notify_one();
}

void PrefsCheckpointer::Run() {
  const auto pending = [this] { return pendingWrites_.load(std::memory_order_acquire); };
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || pending() > 0; });
    // Stopping skips the pending checkpoint: the store's Save() on close does it.
    if (wake_.wait_for(lock, kBatchDelay, [&] { return stop_ || pending() >= kEarlyCheckpointWrites; }) &&
        stop_) {
      return;
    }
    pendingWrites_.store(0, std::memory_order_release);
    lock.unlock();
    const bool complete = CheckpointOnce();
    lock.lock();
    if (!complete) {
      pendingWrites_.fetch_add(1, std::memory_order_acq_rel);
      if (wake_.wait_for(lock, kRetryDelay, [this] { return stop_; })) return;
    }
  }
}

bool PrefsCheckpointer::CheckpointOnce() {
  std::lock_guard lock(checkpointMutex_);
  // PASSIVE never blocks the main connection's writers.
  return CheckpointAndRestart(db_, SQLITE_CHECKPOINT_PASSIVE);
}

bool PrefsCheckpointer::CheckpointAndRestart(sqlite3* db, int mode) {
  int walFrames = 0, copiedFrames = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, mode, &walFrames, &copiedFrames);
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
    Log::Once("prefs.checkpoint", Cat("PrefsCheckpointer: checkpoint of ", sqlite3_db_filename(db, "main"),
                                      " failed: ", sqlite3_errmsg(db)));
  }
  const bool complete = rc == SQLITE_OK && walFrames == copiedFrames;
  if (complete && walFrames > 0) RestartWal(db);
  return complete;
}

void PrefsCheckpointer::RestartWal(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int version = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  if (version < 0) return;
  // Rewriting the same value writes one page, which makes this connection start the WAL over.
  // Should it fail (the main thread is writing), that writer restarts the WAL itself: one sync.
  sqlite3_exec(db, Cat("PRAGMA user_version=", version).c_str(), nullptr, nullptr, nullptr);
}

}  // namespace gv
