/*
 * Tests the preference store on real SQLite files: what survives a reopen, a kill or a foreign
 * file, and what a caller gets when a value is absent or of another kind. The fixture gives each
 * test its own directory, and OpenStore may be called repeatedly to get several stores on one
 * file. Sql and OpenMainFileOnly reach the file from outside the store under test, to damage it or
 * to see what has left the WAL. The last two tests cover the static Prefs facade, whose installed
 * store is shared by the whole process and must be taken out again.
 */
#include "platform/prefs/Prefs.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <thread>

#include "platform/prefs/PrefsTestSupport.hpp"

namespace gv {
namespace {

using test::TempDir;

// Runs SQL on a separate connection, as another program would.
void Sql(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper only; the calling test goes on with its failure recorded.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  // SQLite allocated the message, so SQLite must free it; null is fine when there was no error.
  sqlite3_free(message);
  sqlite3_close(db);
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<PrefsStore> OpenStore(PrefsStore::Access access = PrefsStore::Access::ReadWrite) {
    auto opened = PrefsStore::Open(file, access);
    // Records the failure but still returns null, so a test that dereferences the result relies on
    // the open having worked.
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
  }

  TempDir dir;
  // Declared after dir because it is built from it.
  std::filesystem::path file = dir / "prefs.sqlite";
};

TEST_F(PrefsStoreTest, ValuesOfEveryKindSurviveReopening) {
  {
    // This store is closed at the end of the block, so the reads below come from the file and not
    // from its memory.
    auto store = OpenStore();
    EXPECT_TRUE(store->SetInt("min", std::numeric_limits<int32_t>::min()));
    EXPECT_TRUE(store->SetInt("max", std::numeric_limits<int32_t>::max()));
    EXPECT_TRUE(store->SetFloat("music", 0.4f));
    EXPECT_TRUE(store->SetFloat("tiny", 1e-30f));
    EXPECT_TRUE(store->SetString("empty", ""));
    // Quotes and SQL in a value must come back as plain text.
    EXPECT_TRUE(store->SetString("text", "Grüße 'quoted'; DROP TABLE prefs; --"));
    EXPECT_TRUE(store->SetInt("changes kind", 5));
    EXPECT_TRUE(store->SetString("changes kind", "five"));
    EXPECT_TRUE(store->SetInt("deleted", 1));
    EXPECT_TRUE(store->DeleteKey("deleted"));
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("min", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->GetInt("max", 0), std::numeric_limits<int32_t>::max());
  // Exact comparison: a float has to survive storage without rounding.
  EXPECT_EQ(store->GetFloat("music", 0), 0.4f);
  EXPECT_EQ(store->GetFloat("tiny", 0), 1e-30f);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("text", ""), "Grüße 'quoted'; DROP TABLE prefs; --");
  EXPECT_EQ(store->GetString("changes kind", ""), "five");
  EXPECT_FALSE(store->HasKey("deleted"));
  // Eight keys were written and one deleted; the key that changed kind counts once.
  EXPECT_EQ(store->Entries().size(), 7u);
}

TEST_F(PrefsStoreTest, AbsentKeysAndOtherKindsGiveTheCallersDefault) {
  auto store = PrefsStore::OpenInMemory();
  store->SetInt("int", 7);
  store->SetFloat("float", 2.5f);
  store->SetString("string", "12");
  EXPECT_EQ(store->GetInt("absent", -1), -1);
  // Kinds are not converted: an int is not read as a float, nor the string "12" as a number.
  EXPECT_EQ(store->GetFloat("int", 9.5f), 9.5f);
  EXPECT_EQ(store->GetString("int", "d"), "d");
  EXPECT_EQ(store->GetInt("float", 3), 3);
  EXPECT_EQ(store->GetString("float", "d"), "d");
  EXPECT_EQ(store->GetInt("string", 4), 4);
  EXPECT_EQ(store->GetFloat("string", 1.5f), 1.5f);
}

TEST_F(PrefsStoreTest, WritesAreTracedAfterTheyCommit) {
  test::TraceCapture trace;
  auto store = OpenStore();
  store->SetInt("CashString", 120);
  store->SetFloat("MusicString", 0.4f);
  store->SetString("SpinTimeString", "12/22/2026 22:15:00");
  store->DeleteKey("CashString");
  // Nothing was stored under this key, so no row changes and no trace line is expected.
  store->DeleteKey("never stored");
  // A NaN is refused, the earlier 0.4 stays, and the trace gets no line for it.
  EXPECT_FALSE(store->SetFloat("MusicString", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(store->GetFloat("MusicString", 0), 0.4f);

  std::vector<std::string> lines;
  for (const auto& record : trace.records) {
    auto fields = record;
    // These two fields are taken out so that the rest can be compared as whole lines.
    fields.erase("t");
    fields.erase("rt");
    lines.push_back(fields.dump());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"({"kind":"pref","key":"CashString","value":120})",
                       R"({"kind":"pref","key":"MusicString","value":0.4})",
                       R"({"kind":"pref","key":"SpinTimeString","value":"12/22/2026 22:15:00"})",
                       R"({"kind":"pref","key":"CashString","deleted":true})",
                   }));
}

TEST_F(PrefsStoreTest, AWriteSurvivesTheProcessBeingKilled) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child writes and dies at once: no destructor, no checkpoint, no close.
    auto opened = PrefsStore::Open(file);
    // Failures leave through _exit, which skips the destructors and exit handlers copied from the
    // test process. The codes 3 and 4 tell a failed write from a kill that did not happen.
    if (!opened.store || !opened.store->SetInt("CashString", 1234) ||
        !opened.store->SetString("SpinTimeString", "12/22/2026 22:15:00")) {
      _exit(3);
    }
    // SIGKILL cannot be caught, so nothing in the store gets a chance to tidy up.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  // The file is looked at only once the child is gone.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite-wal"));  // the rows were only in the WAL

  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("CashString", 0), 1234);
  EXPECT_EQ(store->GetString("SpinTimeString", ""), "12/22/2026 22:15:00");
}

// The database file alone, without its WAL, as it would be after a power loss.
std::unique_ptr<PrefsStore> OpenMainFileOnly(const std::filesystem::path& file, const TempDir& copyDir) {
  // The copy must go to another directory: beside the original it would be the same file, with its
  // WAL in reach. Rows that are still only in the WAL are therefore missing from what this opens.
  const auto copy = copyDir / "prefs.sqlite";
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  // Null if the copy cannot be opened, so callers check before reading.
  return std::move(PrefsStore::Open(copy, PrefsStore::Access::ReadOnly).store);
}

TEST_F(PrefsStoreTest, SaveSyncsIntoTheDatabaseFileNow) {
  TempDir copyDir;
  auto store = OpenStore();
  store->SetInt("GoldString", 9);
  EXPECT_TRUE(store->Save());
  // The store is still open here, so the value reached the main file through Save and not through
  // closing.
  auto synced = OpenMainFileOnly(file, copyDir);
  ASSERT_TRUE(synced);
  EXPECT_EQ(synced->GetInt("GoldString", 0), 9);
}

TEST_F(PrefsStoreTest, TheBackgroundThreadSyncsWithoutSave) {
  TempDir copyDir;
  auto store = OpenStore();
  store->SetInt("GoldString", 5);
  // Polls for the behaviour, not for a time limit: the deadline only ends a broken run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool synced = false;
  while (!synced && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto copy = OpenMainFileOnly(file, copyDir);
    // A copy taken while the file is being written may not open or may lack the value; either way
    // the loop tries again.
    synced = copy && copy->GetInt("GoldString", 0) == 5;
  }
  EXPECT_TRUE(synced);
}

TEST_F(PrefsStoreTest, ReadOnlyOpenSeesTheWritersCommitsAndNeverWrites) {
  auto writer = OpenStore();
  writer->SetInt("CashString", 10);
  {
    test::TraceCapture trace;
    auto reader = OpenStore(PrefsStore::Access::ReadOnly);
    EXPECT_EQ(reader->GetInt("CashString", 0), 10);
    // Refused by return value: the stored 10 stays and no trace line is written.
    EXPECT_FALSE(reader->SetInt("CashString", 11));
    EXPECT_FALSE(reader->DeleteKey("CashString"));
    EXPECT_EQ(reader->GetInt("CashString", 0), 10);
    EXPECT_TRUE(trace.records.empty());
  }
  writer->SetInt("CashString", 12);
  // Opened anew while the writer is still open, so the commit is visible without the writer
  // closing.
  EXPECT_EQ(OpenStore(PrefsStore::Access::ReadOnly)->GetInt("CashString", 0), 12);
}

TEST_F(PrefsStoreTest, ReadOnlyOpenOfAMissingFileIsEmptyAndCreatesNothing) {
  auto store = OpenStore(PrefsStore::Access::ReadOnly);
  // A missing file gives a usable, empty store here, not a null one.
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrefsStoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreUsed) {
  struct BadFile {
    const char* name;
    std::string sql;  // how another program made it; empty: plain garbage bytes
  };
  // The last two rows both have a prefs table: one with two columns under version 1, one with
  // three columns under version 2. Having the right table name is not enough to be accepted.
  const BadFile cases[] = {
      {"garbage", ""},
      {"foreign database", "CREATE TABLE scores(name, points)"},
      {"other shape", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=1"},
      {"newer version",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
       "('int','float','string')), "
       "value NOT NULL); PRAGMA user_version=2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const auto path = caseDir / "prefs.sqlite";
    if (c.sql.empty()) {
      test::WriteBytes(path, std::string(8192, '\x5a'));
    } else {
      Sql(path, c.sql);
    }
    // Read before the open, to compare with the file that was moved aside.
    const std::string original = test::ReadBytes(path);
    test::LogCapture log;

    auto opened = PrefsStore::Open(path);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_TRUE(opened.store->Entries().empty());
    // The fresh store takes over the original path and accepts writes straight away.
    EXPECT_TRUE(opened.store->SetInt("CashString", 1));
    ASSERT_FALSE(opened.movedAside.empty());
    EXPECT_NE(opened.movedAside.filename().string().find("prefs.sqlite.unreadable-"), std::string::npos);
    // Compared inside EXPECT_TRUE, so a mismatch does not print kilobytes of raw bytes.
    EXPECT_TRUE(test::ReadBytes(opened.movedAside) == original);  // untouched: nothing was lost
    EXPECT_NE(log.All().find(path.string()), std::string::npos) << log.All();
    EXPECT_NE(log.All().find(opened.movedAside.string()), std::string::npos) << log.All();
  }
}

TEST_F(PrefsStoreTest, ReadOnlyOpenReportsAnUnreadableFileAndLeavesIt) {
  test::WriteBytes(file, "not a database at all, but long enough to be read as a header........");
  const auto opened = PrefsStore::Open(file, PrefsStore::Access::ReadOnly);
  // Read-only access may not move the file, so unlike the case above there is no store to fall
  // back on, only an error.
  EXPECT_FALSE(opened.store);
  EXPECT_NE(opened.error.find(file.string()), std::string::npos) << opened.error;
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(opened.movedAside.empty());
}

TEST_F(PrefsStoreTest, AStoreThatCannotBeCreatedIsAnErrorNotACrash) {
  test::WriteBytes(dir / "a file", "x");
  // The parent of this path is a regular file, so the database cannot be created under it.
  const auto opened = PrefsStore::Open(dir / "a file" / "prefs.sqlite");
  EXPECT_FALSE(opened.store);
  EXPECT_NE(opened.error.find("a file"), std::string::npos) << opened.error;
}

TEST_F(PrefsStoreTest, RowsWithAValueOfAnotherTypeAreSkippedNotFatal) {
  // The temporary store is destroyed at the end of this statement, before the other connection
  // writes.
  OpenStore()->SetInt("CashString", 5);
  Sql(file, "INSERT INTO prefs VALUES ('GoldString', 'int', 'lots'), ('MusicString', 'float', x'00')");
  test::LogCapture log;
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("CashString", 0), 5);
  // A skipped row counts as absent, and its key is named in the log.
  EXPECT_FALSE(store->HasKey("GoldString"));
  EXPECT_FALSE(store->HasKey("MusicString"));
  EXPECT_NE(log.All().find("GoldString"), std::string::npos);
  EXPECT_TRUE(store->SetInt("GoldString", 3));  // and the game's next write mends the row
}

TEST(Prefs, WithoutAStoreReadsGiveDefaultsAndWritesAreDroppedAndLoggedOnce) {
  // Needs a process in which no store is installed, so any test that installs one has to remove
  // it.
  ASSERT_EQ(Prefs::Installed(), nullptr);
  test::LogCapture log;
  EXPECT_EQ(Prefs::GetInt("CashString", 4), 4);
  EXPECT_EQ(Prefs::GetString("SpinTimeString", "x"), "x");
  EXPECT_FALSE(Prefs::SetInt("CashString", 1));
  EXPECT_FALSE(Prefs::SetFloat("MusicString", 1));
  EXPECT_FALSE(Prefs::HasKey("CashString"));
  EXPECT_LE(log.lines.size(), 1u);  // once per process: an earlier run of this test may have logged it
}

TEST(Prefs, TheFacadeUsesTheInstalledStore) {
  auto store = PrefsStore::OpenInMemory();
  // The facade is given a raw pointer; the test keeps ownership.
  Prefs::Install(store.get());
  Prefs::SetInt("CashString", 3);
  Prefs::SetString("SpinTimeString", "t");
  // Read from the store itself, to show that the facade wrote through to it.
  EXPECT_EQ(store->GetInt("CashString", 0), 3);
  EXPECT_EQ(Prefs::GetString("SpinTimeString"), "t");
  EXPECT_TRUE(Prefs::DeleteKey("CashString"));
  EXPECT_FALSE(store->HasKey("CashString"));
  // Must come before the store is destroyed at the end of the test, or the facade would keep a
  // dangling pointer.
  Prefs::Install(nullptr);
}

}  // namespace
}  // namespace gv
