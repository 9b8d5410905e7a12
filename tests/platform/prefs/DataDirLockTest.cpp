/*
 * Checks that a data directory has one holder at a time and that a lock path occupied by something
 * else is refused. Acquire yields a holder that tests true on success; otherwise it is empty and
 * the reason is in `error`. Dropping the holder frees the directory.
 */
#include "platform/prefs/DataDirLock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/prefs/PrefsTestSupport.hpp"

namespace gv {
namespace {

TEST(DataDirLock, ASecondHolderIsRefusedUntilTheFirstReleases) {
  test::TempDir dir;
  const auto dataDir = dir / "data";  // created by the lock
  std::string error;
  auto first = DataDirLock::Acquire(dataDir, error);
  ASSERT_TRUE(first) << error;

  // The refusal holds even within one process, while `first` is alive.
  auto second = DataDirLock::Acquire(dataDir, error);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, "another Gunvale is running with data directory " + dataDir.string());

  first.reset();
  // Cleared so that a failure below does not print the earlier refusal.
  error.clear();
  EXPECT_TRUE(DataDirLock::Acquire(dataDir, error)) << error;
}

TEST(DataDirLock, SomethingOtherThanAPlainFileInPlaceOfTheLockIsRefusedAndLeftAlone) {
  struct Case {
    const char* name;
    // Puts the obstacle at the lock's path before Acquire runs; only the two link cases use
    // `victim`.
    std::function<void(const std::filesystem::path& lock, const std::filesystem::path& victim)> plant;
    const char* message;
  };
  const Case cases[] = {
      {"a symbolic link", [](auto& lock, auto& victim) { std::filesystem::create_symlink(victim, lock); },
       "is a symbolic link"},
      {"a hard link", [](auto& lock, auto& victim) { std::filesystem::create_hard_link(victim, lock); },
       "is not a plain file of its own"},
      {"a named pipe", [](auto& lock, auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
       "is not a plain file of its own"},
      {"a directory", [](auto& lock, auto&) { std::filesystem::create_directory(lock); }, "cannot open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const auto victim = dir / "precious.txt";
    test::WriteBytes(victim, "the player's notes");
    const auto lock = dir / DataDirLock::kFileName;
    c.plant(lock, victim);
    std::string error;
    EXPECT_FALSE(DataDirLock::Acquire(dir.path(), error));
    // The message must name the lock's full path, so a player can find what is in the way.
    EXPECT_NE(error.find(lock.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Both links lead to these bytes, so truncating or writing through the lock path would show
    // here.
    EXPECT_EQ(test::ReadBytes(victim), "the player's notes");
  }
}

}  // namespace
}  // namespace gv
