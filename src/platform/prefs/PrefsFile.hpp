#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/prefs/PrefValue.hpp"

struct sqlite3;

namespace gv {

// Opening, checking and moving aside the preference store's SQLite file. Internal to
// platform/prefs: PrefsStore is the only caller.
class PrefsFile {
 public:
  struct Opened {
    sqlite3* db = nullptr;    // open and checked, or null
    bool busy = false;        // another connection holds a lock: the file is in use, leave it alone
    bool unreadable = false;  // the content is proven not a valid store: moving it aside may help
    bool empty = false;       // a new file without rows (for a read-only open: without the table)
    std::string problem;      // why not, naming the file
  };

  // Opens `file`, checks that it is a store of `schemaVersion` with the exact table shape, and
  // for a writable open sets WAL, synchronous=NORMAL and no automatic checkpoints, creating the
  // table in an empty file and proving with a write that changes nothing that an existing one
  // takes writes. The file, its -wal and its -shm must be regular files or absent. A read-only
  // open works in a directory it cannot write (it then needs no -shm file).
  static Opened Open(const std::filesystem::path& file, bool readOnly, int schemaVersion);

  // True for the SQLite results that prove the content unreadable (a corrupt page, not a
  // database). A full disk, an I/O error, a file that cannot be opened or written are not.
  static bool IsContentFault(int rc);

  // Hands every row to `sink`; rows whose value does not match their kind are skipped with a
  // log line. False (with `problem`, and `unreadable` when the content is at fault) when the
  // table cannot be read.
  using RowSink = std::function<void(std::string key, PrefValue value)>;
  static bool LoadRows(sqlite3* db, const std::filesystem::path& file, const RowSink& sink,
                       std::string& problem, bool& unreadable);

  // Renames `file` (and its -wal and -shm files) to `<file>.unreadable-yyyyMMdd-HHmmss`, with a
  // counter when that name is taken. Returns the new path, or empty with `error` set.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);
};

}  // namespace gv
