#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level/EnvironmentNavigation.hpp"
#include "level/ShippedNavMeshes.hpp"
#include "platform/core/Log.hpp"
#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshCache.hpp"
#include "platform/nav/NavMeshGeometry.hpp"
#include "platform/nav/NavMeshPack.hpp"
#include "support/Process.hpp"

namespace gv::test {
namespace {

namespace fs = std::filesystem;

std::vector<NavBox> Floor(float size) { return {{{0, -0.5f, 0}, {size, 1, size}, {}}}; }

void Ship(const fs::path& dir, const std::string& key, const std::vector<NavBox>& boxes) {
  std::vector<unsigned char> tile;
  std::string error;
  ASSERT_TRUE(NavMesh::BuildTile(boxes, {}, tile, error)) << error;
  ASSERT_TRUE(NavMeshPack::Write(EnvironmentNavigation::ShippedFile(dir, key), NavMeshGeometry::Hash(boxes, {}),
                                 tile.data(), tile.size(), error))
      << error;
}

// The shipped and cache folders of one test, and the warnings logged meanwhile.
class ShippedNavMeshFolders : public ::testing::Test {
 protected:
  ShippedNavMeshFolders() {
    EnvironmentNavigation::SetShippedDirectory(shipped.path());
    EnvironmentNavigation::SetCacheDirectory(cache.path());
    Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level != Log::Level::Info) (warnings += line) += "\n";
    });
  }
  ~ShippedNavMeshFolders() override {
    Log::SetSink(nullptr);
    EnvironmentNavigation::StopBackgroundBuilds();
    EnvironmentNavigation::SetShippedDirectory({});
    EnvironmentNavigation::SetCacheDirectory({});
  }
  fs::path CacheFile(const std::vector<NavBox>& boxes) const {
    return NavMeshCache::FileFor(cache.path(), NavMeshGeometry::Hash(boxes, {}));
  }

  TempDir shipped, cache;
  std::string warnings;
};

// A current shipped mesh is read as it is; a stale, missing or broken one is named in the log and
// the mesh of the geometry asked for is built and kept in the cache.
TEST_F(ShippedNavMeshFolders, ACurrentMeshIsReadAndAnyOtherIsRebuiltWithALogLine) {
  struct Case {
    const char* what;
    void (*ship)(const fs::path& file, const fs::path& dir);
    bool read;
    const char* logged;
  };
  const Case cases[] = {
      {"current", [](const fs::path&, const fs::path& dir) { Ship(dir, "env", Floor(10)); }, true, ""},
      {"stale", [](const fs::path&, const fs::path& dir) { Ship(dir, "env", Floor(12)); }, false, "stale"},
      {"missing", [](const fs::path& file, const fs::path&) { fs::remove(file); }, false, "missing"},
      {"truncated",
       [](const fs::path& file, const fs::path& dir) {
         Ship(dir, "env", Floor(10));
         fs::resize_file(file, fs::file_size(file) - 7);
       },
       false, "unreadable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(cache.path());
    warnings.clear();
    c.ship(EnvironmentNavigation::ShippedFile(shipped.path(), "env"), shipped.path());
    std::string error;
    const auto mesh = EnvironmentNavigation::Find(Floor(10), {}, "env", error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_TRUE(mesh->IsOnMesh({4, 0, 4})) << "the mesh of the floor asked for, not the shipped one";
    EXPECT_EQ(mesh->loadedFromCache(), c.read);
    if (c.read) {
      EXPECT_EQ(warnings, "");
      EXPECT_FALSE(fs::exists(CacheFile(Floor(10))));
    } else {
      EXPECT_NE(warnings.find(c.logged), std::string::npos) << warnings;
      EXPECT_TRUE(fs::exists(CacheFile(Floor(10)))) << "the built mesh is kept for the next load";
    }
  }
}

// The window's fall-back: a mesh built on the worker is the one handed over (and cached).
TEST_F(ShippedNavMeshFolders, AMeshBuiltInTheBackgroundIsHandedOver) {
  EnvironmentNavigation::BuildInBackground({Floor(8), Floor(10)}, {});
  std::string error;
  const auto mesh = EnvironmentNavigation::Find(Floor(10), {}, "env", error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_TRUE(mesh->loadedFromCache()) << "taken from the worker, not built on this thread";
  EXPECT_TRUE(mesh->IsOnMesh({4, 0, 4}));
  EXPECT_TRUE(fs::exists(CacheFile(Floor(10))));
}

// The check behind --validate-content and gunvale-navbake: every stale, missing or stray file is
// named, and a bake leaves none.
TEST_F(ShippedNavMeshFolders, ProblemsNameEachFileThatIsNotCurrentAndABakeMendsThem) {
  const std::vector<ShippedNavMeshes::Entry> entries = {
      {"fresh", Floor(6)}, {"moved", Floor(8)}, {"gone", Floor(9)}};
  Ship(shipped.path(), "fresh", Floor(6));
  Ship(shipped.path(), "moved", Floor(7));
  std::ofstream(shipped.path() / "old.navmesh") << "x";
  const auto problems = ShippedNavMeshes::Problems(entries, shipped.path());
  std::string all;
  for (const auto& p : problems) (all += p) += "\n";
  ASSERT_EQ(problems.size(), 3u) << all;
  EXPECT_NE(problems[0].find("moved.navmesh: stale"), std::string::npos) << all;
  EXPECT_NE(problems[1].find("gone.navmesh: missing"), std::string::npos) << all;
  EXPECT_NE(problems[2].find("old.navmesh: belongs to no"), std::string::npos) << all;

  std::ostringstream out, err;
  ASSERT_TRUE(ShippedNavMeshes::Bake(entries, shipped.path(), out, err)) << err.str();
  EXPECT_EQ(out.str().find("fresh"), std::string::npos) << "a current file is left alone: " << out.str();
  EXPECT_TRUE(ShippedNavMeshes::Problems(entries, shipped.path()).empty());
  EXPECT_FALSE(fs::exists(shipped.path() / "old.navmesh"));
}

// The shipped content's meshes are the ones the game asks for: a fresh data directory plays a
// level of each environment and a freight yard level (its variant) without building one.
TEST(ShippedNavMeshRuns, AFreshDataDirectoryBuildsNoMesh) {
  for (const char* level : {"2", "12", "22", "29", "32"}) {
    SCOPED_TRACE(level);
    TempDir data;
    const ProcessResult r = RunGunvale(std::string("--headless --level ") + level + " --seconds 4 --data-dir " +
                                       data.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("navigation mesh"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(data.path() / "navmesh")) << "nothing was built into the cache";
  }
}

}  // namespace
}  // namespace gv::test
