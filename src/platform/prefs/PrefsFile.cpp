#include "platform/prefs/PrefsFile.hpp"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/core/DateTime.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), "
    "value NOT NULL)";
// A connection waits this long for another connection's lock before it gives up.
constexpr int kBusyTimeoutMs = 1000;

std::string Problem(const std::filesystem::path& file, std::string_view what) {
  return Cat("PrefsStore: ", file.string(), ": ", what);
}

bool IsBusy(int rc) {
  // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff gives 5, SQLITE_BUSY.
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs a statement that yields at most one integer (a pragma or a count).
std::optional<int64_t> QueryInt(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  std::optional<int64_t> value;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    // No row leaves the value empty with rc at SQLITE_DONE; a row turns rc into SQLITE_OK, so
    // callers test the value first.
    if (rc == SQLITE_ROW) {
      value = sqlite3_column_int64(statement, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return value;
}

struct Column {
  const char* name;
  const char* type;
  int notNull;
  int primaryKey;
};
// Must change together with kCreateTable. The key has notNull 0 because SQLite does not imply NOT
// NULL for a TEXT primary key, and value has no declared type, so its type text is empty.
constexpr std::array<Column, 3> kColumns{
    {{"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}}};

// True when `prefs` has exactly the columns of kCreateTable.
bool HasExpectedShape(sqlite3* db, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", -1,
                          &statement, nullptr);
  size_t count = 0;
  bool same = rc == SQLITE_OK;
  while (same && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    // A fourth column ends the check before kColumns is indexed past its end.
    if (count >= kColumns.size()) {
      same = false;
      break;
    }
    const Column& expected = kColumns[count++];
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    same = name && type && std::string_view(name) == expected.name &&
           std::string_view(type) == expected.type && sqlite3_column_int(statement, 2) == expected.notNull &&
           sqlite3_column_int(statement, 3) == expected.primaryKey;
  }
  // A mismatch leaves rc at SQLITE_ROW and a full read at SQLITE_DONE; both become SQLITE_OK, so
  // the caller can tell a wrong shape from an SQLite error.
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) rc = SQLITE_OK;
  sqlite3_finalize(statement);
  // A missing table yields no rows and no error, so the count is what rejects it.
  return same && count == kColumns.size();
}

PrefsFile::Opened Fail(sqlite3* db, const std::filesystem::path& file, int rc, std::string_view what) {
  PrefsFile::Opened result;
  result.busy = IsBusy(rc);
  result.unreadable = PrefsFile::IsContentFault(rc);
  result.problem = Problem(file, what);
  sqlite3_close(db);
  return result;
}

// The file was read and is not a preference store of this version: its content is the fault.
PrefsFile::Opened FailContent(sqlite3* db, const std::filesystem::path& file, std::string_view what) {
  PrefsFile::Opened result = Fail(db, file, SQLITE_OK, what);
  result.unreadable = true;
  return result;
}

// SQLite's text, with the system's reason when there is one ("disk I/O error (No space left on
// device)"): a player can act on the second part.
std::string SqliteProblem(sqlite3* db, int rc) {
  const std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int cause = db ? sqlite3_system_errno(db) : 0;
  return cause != 0 ? Cat(text, " (", std::strerror(cause), ")") : text;
}

PrefsFile::Opened FailSqlite(sqlite3* db, const std::filesystem::path& file, int rc) {
  return Fail(db, file, rc, SqliteProblem(db, rc));
}

// What stands at `path` when it is not a regular file, or empty (a regular file, or nothing).
std::string NotAFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular: return {};
    case std::filesystem::file_type::directory: return "a directory";
    case std::filesystem::file_type::fifo: return "a named pipe";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    default: return ec ? ec.message() : "not a regular file";
  }
}

// The database, its WAL and its shared-memory file must each be a regular file or absent: SQLite
// would wait for ever on a named pipe, and in place of a WAL or shared-memory file a directory
// makes the database read-only or unopenable. None of that says anything about the save itself.
std::string CheckFiles(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path path = file;
    path += suffix;
    if (const std::string what = NotAFile(path); !what.empty())
      return Cat(path.string(), " is ", what, ", not a file; remove it and start again");
  }
  return {};
}

// file:PATH?immutable=1 with the path percent-escaped: a read-only open that needs no -shm file.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string path = std::filesystem::absolute(file, ec).string();
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

// True when the WAL beside `file` is absent or holds nothing, so the database file alone is the save.
bool NoWalContent(const std::filesystem::path& file) {
  std::filesystem::path wal = file;
  wal += "-wal";
  std::error_code ec;
  const auto size = std::filesystem::file_size(wal, ec);
  return ec ? !std::filesystem::exists(wal, ec) : size == 0;
}

// A read-only connection. In a directory the reader may not write, SQLite cannot create the
// shared-memory file a WAL database needs; when no WAL holds writes nobody can be writing there
// (a writer could not create one either), so the file is opened as immutable instead.
int OpenReadOnly(const std::filesystem::path& file, sqlite3*& db) {
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) return rc;
  // Any other failure of this first read is reported by the checks that follow.
  const int primary = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) & 0xff;
  if ((primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN) || !NoWalContent(file)) return SQLITE_OK;
  sqlite3_close(db);
  db = nullptr;
  return sqlite3_open_v2(ImmutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

// A write that changes nothing (user_version set to itself): proves now, before the game relies on
// it, that the WAL and the shared-memory file take writes. A full disk or a shared-memory file
// that can only be read fails here, with the save untouched.
bool ProbeWrite(sqlite3* db, int schemaVersion, int& rc) {
  const std::string sql = Cat("BEGIN IMMEDIATE; PRAGMA user_version=", schemaVersion, "; COMMIT");
  rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

// False with rc at SQLITE_OK means SQLite reported no error but kept another journal mode.
bool SetWriteMode(sqlite3* db, int& rc) {
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
  bool wal = false;
  if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    wal = mode && std::string_view(mode) == "wal";
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  if (!wal) return false;
  // Unlike WAL mode, which the file remembers, this setting and the checkpoint one belong to the
  // connection and are set on each writable open.
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return false;
  // The background checkpointer syncs; the main connection must never do it inside a write.
  rc = sqlite3_wal_autocheckpoint(db, 0);
  return rc == SQLITE_OK;
}

// Table and version are committed in one transaction, so an interrupted creation cannot leave a
// table with version 0, which a later open would refuse.
bool CreateSchema(sqlite3* db, int schemaVersion, int& rc) {
  const std::string sql =
      Cat("BEGIN IMMEDIATE; ", kCreateTable, "; PRAGMA user_version=", schemaVersion, "; COMMIT");
  rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  // A failing statement stops the script before COMMIT and can leave the transaction open.
  if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

// yyyyMMdd-HHmmss of the local time, for the moved-aside file's name.
std::string Timestamp() {
  const DateTime now = DateTime::Now();
  char time[16];
  std::snprintf(time, sizeof time, "%02d%02d%02d", now.Hour(), now.Minute(), now.Second());
  return Cat(now.ToCompactDateString(), "-", time);
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

}  // namespace

bool PrefsFile::IsContentFault(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

PrefsFile::Opened PrefsFile::Open(const std::filesystem::path& file, bool readOnly, int schemaVersion) {
  if (const std::string problem = CheckFiles(file); !problem.empty()) {
    Opened result;
    result.problem = Cat("PrefsStore: ", problem);
    return result;
  }
  sqlite3* db = nullptr;
  int rc = SQLITE_OK;
  if (readOnly) {
    rc = OpenReadOnly(file, db);
  } else {
    rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  if (rc != SQLITE_OK) return FailSqlite(db, file, rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // Checked before anything is changed, so a file that is not ours is moved aside untouched.
  const auto version = QueryInt(db, "PRAGMA user_version", rc);
  if (!version) return FailSqlite(db, file, rc);
  const auto objects = QueryInt(db, "SELECT count(*) FROM sqlite_schema", rc);
  if (!objects) return FailSqlite(db, file, rc);

  // A new file: a read-only open sees no keys; a writable one creates the table below.
  const bool empty = *objects == 0 && *version == 0;
  if (!empty) {
    if (*version > schemaVersion) {
      return FailContent(db, file,
                         Cat("schema version ", *version, " is newer than this game's version ", schemaVersion));
    }
    if (*version != schemaVersion) {
      return FailContent(db, file,
                         Cat("schema version ", *version, " is not a preference store's ", schemaVersion));
    }
    if (!HasExpectedShape(db, rc)) {
      if (rc != SQLITE_OK) return FailSqlite(db, file, rc);
      return FailContent(db, file, "no prefs table of the expected shape");
    }
  }

  if (!readOnly) {
    if (!SetWriteMode(db, rc)) {
      if (rc == SQLITE_OK) return Fail(db, file, SQLITE_IOERR, "cannot switch to WAL mode");
      return FailSqlite(db, file, rc);
    }
    if (empty ? !CreateSchema(db, schemaVersion, rc) : !ProbeWrite(db, schemaVersion, rc))
      return Fail(db, file, rc, Cat("cannot be written: ", sqlite3_errstr(rc)));
  }
  return {db, false, false, empty, {}};
}

bool PrefsFile::LoadRows(sqlite3* db, const std::filesystem::path& file, const RowSink& sink,
                         std::string& problem, bool& unreadable) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    if (!keyText || !kindText) continue;
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    const auto kind = PrefKindFromName(kindText);
    const int type = sqlite3_column_type(statement, 2);
    const int64_t integer = sqlite3_column_int64(statement, 2);
    const double real = sqlite3_column_double(statement, 2);
    if (kind == PrefKind::Int && type == SQLITE_INTEGER && integer >= std::numeric_limits<int32_t>::min() &&
        integer <= std::numeric_limits<int32_t>::max()) {
      sink(std::move(key), PrefValue(static_cast<int32_t>(integer)));
    } else if (kind == PrefKind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
               std::isfinite(static_cast<float>(real))) {
      sink(std::move(key), PrefValue(static_cast<float>(real)));
    } else if (kind == PrefKind::String && type == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
      sink(std::move(key),
           PrefValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 2)))));
    } else {
      Log::Warning(Cat("PrefsStore: ", file.string(), ": row '", key, "' of kind ", kindText,
                       " holds a value of another type; ignored (the game reads its default)"));
    }
  }
  const bool ok = rc == SQLITE_DONE;
  if (!ok) {
    problem = Problem(file, sqlite3_errmsg(db));
    unreadable = IsContentFault(rc);
  }
  sqlite3_finalize(statement);
  return ok;
}

// Returns the new path, or an empty one with the error set.
std::filesystem::path PrefsFile::MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::string stamp = Cat(".unreadable-", Timestamp());
  std::filesystem::path aside = WithSuffix(file, stamp);
  std::error_code ec;
  // A rename can silently replace an existing file, so a taken name gets -2, then -3 and so on.
  // The -wal name is tested too, as a log may remain there without its database.
  for (int n = 2;
       std::filesystem::exists(aside, ec) || std::filesystem::exists(WithSuffix(aside, "-wal"), ec); ++n) {
    aside = WithSuffix(file, Cat(stamp, "-", n));
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = Cat("PrefsStore: cannot move ", file.string(), " to ", aside.string(), ": ", ec.message());
    return {};
  }
  // SQLite finds these files by the database's name plus the suffix. Moved along, they keep recent
  // commits with the old file and cannot be paired with a new database at the original path.
  for (const char* suffix : {"-wal", "-shm"}) {
    const auto companion = WithSuffix(file, suffix);
    if (!std::filesystem::exists(companion, ec)) continue;
    std::filesystem::rename(companion, WithSuffix(aside, suffix), ec);
    if (ec) {
      error = Cat("PrefsStore: cannot move ", companion.string(), " aside: ", ec.message());
      return {};
    }
  }
  return aside;
}

}  // namespace gv
