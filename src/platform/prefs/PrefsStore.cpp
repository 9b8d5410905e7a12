/*
 * Answers reads from a map in memory and, when a database is open for writing, mirrors each change
 * into its table. Open loads the rows into the map, then prepares the two statements and starts
 * the checkpointer. Set and DeleteKey commit to the database first and touch the map and the trace
 * only after that succeeds, so a refused write changes neither. Commit notifies the checkpointer,
 * whose thread syncs later; Save syncs at once, under the mutex both share. A store without a
 * database works on the map alone.
 */
#include "platform/prefs/PrefsStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/prefs/PrefsCheckpointer.hpp"
#include "platform/prefs/PrefsFile.hpp"

namespace gv {
namespace {

constexpr const char* kUpsertSql = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";

void RecordWrite(std::string_view key, const PrefValue& value) {
  if (!Trace::enabled()) return;
  Trace::Fields fields{{"kind", "pref"}, {"key", key}};
  switch (KindOf(value)) {
    case PrefKind::Int: fields["value"] = std::get<int32_t>(value); break;
    // Plain widening would record 0.4f as 0.4000000059604645; the display double records 0.4.
    case PrefKind::Float: fields["value"] = FloatForDisplay(std::get<float>(value)); break;
    case PrefKind::String: fields["value"] = std::get<std::string>(value); break;
  }
  Trace::Record(fields);
}

void RecordDelete(std::string_view key) {
  if (!Trace::enabled()) return;
  Trace::Record({{"kind", "pref"}, {"key", key}, {"deleted", true}});
}

// Binds the value in its own SQLite type: INTEGER, REAL (the float's exact value) or TEXT.
int BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  switch (KindOf(value)) {
    case PrefKind::Int: return sqlite3_bind_int(statement, index, std::get<int32_t>(value));
    case PrefKind::Float: return sqlite3_bind_double(statement, index, std::get<float>(value));
    case PrefKind::String: {
      const std::string& text = std::get<std::string>(value);
      // SQLITE_STATIC lets SQLite keep this pointer instead of copying the text, so `value` must
      // stay alive and unchanged until Commit has stepped the statement and cleared its bindings.
      return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
  return SQLITE_MISUSE;
}

}  // namespace

PrefsStore::OpenResult PrefsStore::Open(const std::filesystem::path& file, Access access) {
  OpenResult result;
  std::error_code ec;
  const bool readOnly = access == Access::ReadOnly;
  if (readOnly && !std::filesystem::exists(file, ec)) {
    result.store.reset(new PrefsStore(file, access, nullptr));
    return result;
  }
  if (!readOnly && file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      result.error =
          Cat("PrefsStore: cannot create the directory ", file.parent_path().string(), ": ", ec.message());
      return result;
    }
  }

  // Runs at most twice: a first pass that meets unreadable content moves the file aside, and the
  // second creates a new one. A failure in the second pass ends the loop through `attempt > 0`,
  // with `movedAside` still set beside the error.
  for (int attempt = 0;; ++attempt) {
    PrefsFile::Opened opened = PrefsFile::Open(file, readOnly, kSchemaVersion);
    std::string problem = opened.problem;
    if (opened.db) {
      // The store owns the connection from here on. When loading or preparing fails, it is
      // destroyed at the end of this block, which closes the database before MoveAside renames the
      // file.
      std::unique_ptr<PrefsStore> store(new PrefsStore(file, access, opened.db));
      auto sink = [&store](std::string key, PrefValue value) {
        store->values_.emplace(std::move(key), std::move(value));
      };
      bool unreadable = false;
      // An empty file skips LoadRows, since a read-only open of one has no table to select from.
      if ((opened.empty || PrefsFile::LoadRows(opened.db, file, sink, problem, unreadable)) &&
          (readOnly || store->PrepareWrites(problem))) {
        result.store = std::move(store);
        return result;
      }
      // Only a content fault moves the file; a checkpointer that cannot start is not one.
      opened.unreadable = unreadable;
    }
    // Only the writer may move a file; a read-only tool beside the running game reports.
    if (readOnly || opened.busy || !opened.unreadable || attempt > 0 || !std::filesystem::exists(file, ec)) {
      result.error = problem;
      return result;
    }
    std::string moveError;
    result.movedAside = PrefsFile::MoveAside(file, moveError);
    if (result.movedAside.empty()) {
      result.error = Cat(problem, "; ", moveError);
      return result;
    }
    Log::Warning(Cat(problem, ": not a valid preference store; moved ", file.string(), " to ",
                     result.movedAside.string(), " and starting a fresh store"));
  }
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  return std::unique_ptr<PrefsStore>(new PrefsStore({}, Access::ReadWrite, nullptr));
}

PrefsStore::PrefsStore(std::filesystem::path file, Access access, sqlite3* db)
    : file_(std::move(file)), access_(access), db_(db) {}

PrefsStore::~PrefsStore() {
  // A store that finished opening syncs its last writes; one abandoned while opening has none.
  if (checkpointer_) {
    // Joining the thread comes first: it leaves its pending checkpoint undone, and the Save that
    // follows covers it.
    checkpointer_.reset();
    Save();
  }
  // Both statements must be finalized before the close, because sqlite3_close refuses a connection
  // that still has some. Null is fine for all three calls, as in a store without a database.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close(db_);
}

bool PrefsStore::PrepareWrites(std::string& error) {
  if (sqlite3_prepare_v3(db_, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, kDeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) != SQLITE_OK) {
    error = Cat("PrefsStore: ", file_.string(), ": ", sqlite3_errmsg(db_));
    return false;
  }
  // Started last, so a non-null checkpointer marks a store that opened fully. The destructor tests
  // for that, and Commit uses the pointer unchecked.
  checkpointer_ = PrefsCheckpointer::Start(file_, checkpointMutex_, error);
  return checkpointer_ != nullptr;
}

const PrefValue* PrefsStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const PrefValue* value = Find(key);
  // Kinds are not converted: a key stored as the float 2.0 gives GetInt its default, not 2.
  const int32_t* stored = value ? std::get_if<int32_t>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const PrefValue* value = Find(key);
  const float* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* value = Find(key);
  const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : std::string(defaultValue);
}

bool PrefsStore::Commit(sqlite3_stmt* statement, std::string_view key) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  // Reset keeps the old bindings, which point into the caller's key and value; clearing them
  // leaves no dangling pointers in a statement that lives as long as the store.
  sqlite3_clear_bindings(statement);
  if (rc != SQLITE_DONE) {
    Log::Error(Cat("PrefsStore: ", file_.string(), ": cannot write '", key, "': ", sqlite3_errmsg(db_)));
    return false;
  }
  checkpointer_->NoteWrite();
  return true;
}

bool PrefsStore::Set(std::string_view key, PrefValue value) {
  if (readOnly()) {
    Log::Error(Cat("PrefsStore: ", file_.string(), " is open read-only; '", key, "' was not written"));
    return false;
  }
  // SQLite would turn a NaN into NULL, which the column forbids, and LoadRows skips an infinity,
  // so that value would be gone at the next open.
  if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    Log::Error(Cat("PrefsStore: '", key, "' = ", FloatText(*f), " refused: stored floats are finite"));
    return false;
  }
  if (db_) {
    const std::string_view kind = PrefKindName(KindOf(value));
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    BindValue(upsert_, 3, value);
    if (!Commit(upsert_, key)) return false;
  }
  // Must precede the moves below, which empty `value`.
  RecordWrite(key, value);
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  return true;
}

bool PrefsStore::DeleteKey(std::string_view key) {
  if (readOnly()) {
    Log::Error(Cat("PrefsStore: ", file_.string(), " is open read-only; '", key, "' was not deleted"));
    return false;
  }
  if (db_) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Runs even when the map lacks the key, so it also removes a row that LoadRows skipped.
    // Deleting an absent key succeeds, but leaves no trace record.
    if (!Commit(delete_, key)) return false;
  }
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    RecordDelete(key);
  }
  return true;
}

bool PrefsStore::Save() {
  if (!db_ || readOnly()) return true;
  std::lock_guard lock(checkpointMutex_);
  // FULL waits (up to the busy timeout) for a reader such as `gunvale prefs list` to move on.
  if (!PrefsCheckpointer::CheckpointAndRestart(db_, SQLITE_CHECKPOINT_FULL)) {
    Log::Warning(Cat("PrefsStore: ", file_.string(), ": sync incomplete (", sqlite3_errmsg(db_),
                     "); the background checkpoint will retry"));
    // Counts as a write so that the thread wakes and tries again. The pointer is null when the
    // destructor calls Save.
    if (checkpointer_) checkpointer_->NoteWrite();
    return false;
  }
  return true;
}

std::vector<std::pair<std::string, PrefValue>> PrefsStore::Entries() const {
  std::vector<std::pair<std::string, PrefValue>> entries(values_.begin(), values_.end());
  // Compares bytes, so "Zoo" sorts before "apple".
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

}  // namespace gv
