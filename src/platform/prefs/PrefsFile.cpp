/*
 * Opens and checks a preference database, reads its rows and renames a file out of the way. Open
 * probes the version and table shape first, and only then, when writable, sets the write mode and
 * creates a missing table. Its failures end in Fail, which closes the connection and sorts the
 * error into busy, unreadable or neither. LoadRows needs a connection that passed Open, while
 * MoveAside works on paths alone.
 */
#include "platform/prefs/PrefsFile.hpp"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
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

// Failures that say nothing about the file itself: moving it aside would not help.
bool IsTransient(int rc) {
  const int primary = rc & 0xff;
  return IsBusy(rc) || primary == SQLITE_FULL || primary == SQLITE_NOMEM;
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

// Takes over db and closes it, null included. Passing SQLITE_OK for rc marks the file unreadable,
// since that code is not transient; the schema checks rely on this.
PrefsFile::Opened Fail(sqlite3* db, const std::filesystem::path& file, int rc, std::string_view what) {
  PrefsFile::Opened result;
  result.busy = IsBusy(rc);
  result.unreadable = !IsTransient(rc);
  // Copied before the close, because the text may live in the connection.
  result.problem = Problem(file, what);
  sqlite3_close(db);
  return result;
}

PrefsFile::Opened FailSqlite(sqlite3* db, const std::filesystem::path& file, int rc) {
  return Fail(db, file, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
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

PrefsFile::Opened PrefsFile::Open(const std::filesystem::path& file, bool readOnly, int schemaVersion) {
  sqlite3* db = nullptr;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  // SQLite usually hands back a connection even when opening fails, so the failure path must still
  // close it.
  if (rc != SQLITE_OK) return FailSqlite(db, file, rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // Checked before anything is changed, so a file that is not ours is moved aside untouched.
  const auto version = QueryInt(db, "PRAGMA user_version", rc);
  // Opening does not read the file's contents, so a file that is no database is typically first
  // noticed by this query.
  if (!version) return FailSqlite(db, file, rc);
  const auto objects = QueryInt(db, "SELECT count(*) FROM sqlite_schema", rc);
  if (!objects) return FailSqlite(db, file, rc);

  // A new file: a read-only open sees no keys; a writable one creates the table below.
  const bool empty = *objects == 0 && *version == 0;
  // A file with objects but version 0 counts as non-empty, so another program's database goes
  // through the checks instead of gaining a table.
  if (!empty) {
    if (*version > schemaVersion) {
      return Fail(db, file, SQLITE_OK,
                  Cat("schema version ", *version, " is newer than this game's version ", schemaVersion));
    }
    if (*version != schemaVersion) {
      return Fail(db, file, SQLITE_OK,
                  Cat("schema version ", *version, " is not a preference store's ", schemaVersion));
    }
    if (!HasExpectedShape(db, rc)) {
      if (rc != SQLITE_OK) return FailSqlite(db, file, rc);
      return Fail(db, file, SQLITE_OK, "no prefs table of the expected shape");
    }
  }

  if (!readOnly) {
    if (!SetWriteMode(db, rc)) {
      // SetWriteMode left no SQLite error to report, so an I/O code stands in and the file is
      // classed as unreadable.
      if (rc == SQLITE_OK) return Fail(db, file, SQLITE_IOERR, "cannot switch to WAL mode");
      return FailSqlite(db, file, rc);
    }
    if (empty && !CreateSchema(db, schemaVersion, rc)) return FailSqlite(db, file, rc);
  }
  // On success the connection stays open and passes to the caller.
  return {db, false, false, empty, {}};
}

// Rows reach the sink as they are read, so a false result can follow rows already delivered. The
// connection is left open.
bool PrefsFile::LoadRows(sqlite3* db, const std::filesystem::path& file, const RowSink& sink,
                         std::string& problem) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    // Resets SQLITE_ROW so that the loop condition holds for the next step, including after a
    // skipped row.
    rc = SQLITE_OK;
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    // SQLite allows NULL in a TEXT primary key, so a row may have no key.
    if (!keyText || !kindText) continue;
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    const auto kind = PrefKindFromName(kindText);
    const int type = sqlite3_column_type(statement, 2);
    const int64_t integer = sqlite3_column_int64(statement, 2);
    const double real = sqlite3_column_double(statement, 2);
    // The stored type must fit the kind: an int of 2147483648 is one above the int32_t maximum, so
    // it is logged and skipped instead of wrapping.
    if (kind == PrefKind::Int && type == SQLITE_INTEGER && integer >= std::numeric_limits<int32_t>::min() &&
        integer <= std::numeric_limits<int32_t>::max()) {
      sink(std::move(key), PrefValue(static_cast<int32_t>(integer)));
    } else if (kind == PrefKind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
               std::isfinite(static_cast<float>(real))) {
      // Whole numbers stored as integers are accepted too, while a double such as 1e300 is not
      // finite as a float and is refused.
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
  if (!ok) problem = Problem(file, sqlite3_errmsg(db));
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
