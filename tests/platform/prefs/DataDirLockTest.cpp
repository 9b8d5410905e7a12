/*
 * Checks that a data directory has one holder at a time: a second Acquire is refused with a
 * message naming the directory, and succeeds after the first lock is released.
 */
#include "platform/prefs/DataDirLock.hpp"

#include <gtest/gtest.h>

#include "platform/prefs/PrefsTestSupport.hpp"

namespace gv {
namespace {

TEST(DataDirLock, ASecondHolderIsRefusedUntilTheFirstReleases) {
  test::TempDir dir;
  const auto dataDir = dir / "data";  // created by the lock
  std::string error;
  auto first = DataDirLock::Acquire(dataDir, error);
  ASSERT_TRUE(first) << error;

  auto second = DataDirLock::Acquire(dataDir, error);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, "another Gunvale is running with data directory " + dataDir.string());

  // Dropping the holder is what releases the directory.
  first.reset();
  error.clear();
  EXPECT_TRUE(DataDirLock::Acquire(dataDir, error)) << error;
}

}  // namespace
}  // namespace gv
