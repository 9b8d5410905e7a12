#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/prefs/PrefValue.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace gv {

class PrefsCheckpointer;

// The persistent preference store: one SQLite file of typed key/value rows,
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)
// with `PRAGMA user_version` = kSchemaVersion. Every row is loaded at open and reads come from
// memory. Each write is committed at once on the calling (main) thread in WAL mode without an
// fsync; a background thread checkpoints and syncs shortly after (see PrefsCheckpointer).
//
// A file that is not a valid store is moved aside (never deleted) and a fresh store is created;
// a store that still cannot be opened is reported as an error, never a crash.
//
// After each committed write a trace record is made:
//   {"kind":"pref","key":K,"value":V}            V an int, a float or a string
//   {"kind":"pref","key":K,"deleted":true}       a key that existed was deleted
class PrefsStore {
 public:
  static constexpr int kSchemaVersion = 1;
  static constexpr const char* kFileName = "prefs.sqlite";  // in the data directory

  enum class Access {
    ReadWrite,  // the game (holding the data-directory lock) and `gunvale prefs set`
    ReadOnly,   // `gunvale prefs list/get` beside a running game: never writes, never moves a file
  };

  struct OpenResult {
    std::unique_ptr<PrefsStore> store;  // null when the store could not be opened
    std::string error;                  // why not, naming the file
    std::filesystem::path movedAside;   // where an unreadable file was moved, when one was
  };

  // Opens (ReadWrite: creates) the store in `file`. A read-only open of a file that does not
  // exist gives an empty store.
  static OpenResult Open(const std::filesystem::path& file, Access access = Access::ReadWrite);
  // A store without a file, for tests and tools: same behaviour, nothing persists.
  static std::unique_ptr<PrefsStore> OpenInMemory();

  ~PrefsStore();  // syncs what is not synced yet, then closes
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A key that is absent, or holds another kind, gives the caller's default.
  int32_t GetInt(std::string_view key, int32_t defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  const PrefValue* Find(std::string_view key) const;  // null when absent
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

  // Each call commits at once. False (with a log line) when nothing was written: a read-only
  // store, a float that is not finite, or a database error; memory then keeps the old value.
  bool SetInt(std::string_view key, int32_t value) { return Set(key, PrefValue(value)); }
  bool SetFloat(std::string_view key, float value) { return Set(key, PrefValue(value)); }
  bool SetString(std::string_view key, std::string_view value) {
    return Set(key, PrefValue(std::string(value)));
  }
  bool Set(std::string_view key, PrefValue value);
  bool DeleteKey(std::string_view key);

  // Checkpoints and syncs now on the calling thread (the shop does this when a cool-down starts).
  bool Save();

  // Every stored key with its value, sorted by key.
  std::vector<std::pair<std::string, PrefValue>> Entries() const;

  bool readOnly() const { return access_ == Access::ReadOnly; }
  const std::filesystem::path& file() const { return file_; }  // empty for an in-memory store

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

  PrefsStore(std::filesystem::path file, Access access, sqlite3* db);
  bool PrepareWrites(std::string& error);
  bool Commit(sqlite3_stmt* statement, std::string_view key);

  std::filesystem::path file_;
  Access access_;
  sqlite3* db_ = nullptr;  // null for an in-memory store and a read-only store without a file
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  ValueMap values_;
  std::mutex checkpointMutex_;
  std::unique_ptr<PrefsCheckpointer> checkpointer_;
};

}  // namespace gv
