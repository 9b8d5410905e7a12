/*
 * Checks the navigation mesh without a world or agents: surface queries, paths, building from
 * boxes, the geometry hash and the cache on disk. Nearly all tests start from the same arena of
 * boxes, so the expected points follow from its measurements. The hash ties building to caching:
 * it is computed from boxes and settings, and the cache file's path is derived from it. The cache
 * tests delete or damage nothing outside a temporary directory of their own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshCache.hpp"
#include "platform/nav/NavMeshGeometry.hpp"

namespace gv {
namespace {

namespace fs = std::filesystem;

// A 20 m square floor with its top at y = 0, a wall across the middle, and a separate island.
std::vector<NavBox> Arena() {
  // Each box is a center, a size and Euler angles. The floor is 1 m thick and centered at -0.5,
  // which puts its top at 0. The wall covers x from -6 to 6 and z from -0.5 to 0.5. Keep the
  // order, since other tests change the wall as element 1.
  return {
      {{0, -0.5f, 0}, {20, 1, 20}, {}},
      {{0, 1, 0}, {12, 2, 1}, {}},
      {{30, -0.5f, 0}, {6, 1, 6}, {}},
  };
}

TEST(NavMeshQueries, SurfaceAndPoints) {
  std::string error;
  auto mesh = NavMesh::Build(Arena(), {}, error);
  ASSERT_TRUE(mesh) << error;
  NavMeshHit hit;
  ASSERT_TRUE(mesh->SamplePosition({3, 1, 5}, hit, 2));
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  EXPECT_NEAR(hit.position.x, 3, 0.05f);
  // The last argument limits the search: the point 1 m up finds the floor within 2 m, the one 10 m
  // up does not.
  EXPECT_FALSE(mesh->SamplePosition({3, 10, 5}, hit, 2)) << "nothing within 2 m";

  struct Case {
    Vector3 point;
    bool onMesh;
    const char* what;
  };
  const Case cases[] = {
      {{3, 0, 5}, true, "open floor"},
      {{30, 0, 0}, true, "island"},
      {{0, 0, 0}, false, "inside the wall"},
      {{0, 0, 0.9f}, false, "within the agent radius of the wall"},
      {{20, 0, 0}, false, "the gap between floor and island"},
      {{3, 3, 5}, false, "high above the floor"},
  };
  // The wall's face is at z = 0.5, so the point at 0.9 is only 0.4 m from it, too close for the
  // agent's center. The point 3 m up lies over open floor, so height counts as well.
  for (const Case& c : cases) EXPECT_EQ(mesh->IsOnMesh(c.point), c.onMesh) << c.what;
}

TEST(NavMeshQueries, PathsRoundTheWallAndToTheIslandEdge) {
  std::string error;
  auto mesh = NavMesh::Build(Arena(), {}, error);
  ASSERT_TRUE(mesh) << error;
  NavMeshPath round = mesh->CalculatePath({0, 0, -5}, {0, 0, 5});
  EXPECT_EQ(round.status, NavMeshPathStatus::PathComplete);
  // Two corners would make a single straight segment, so a detour needs at least three.
  ASSERT_GE(round.corners.size(), 3u) << "a straight line would go through the wall";
  for (const Vector3& c : round.corners) EXPECT_FALSE(std::abs(c.x) < 6 && std::abs(c.z) < 0.5f);

  NavMeshPath partial = mesh->CalculatePath({0, 0, -5}, {30, 0, 0});
  EXPECT_EQ(partial.status, NavMeshPathStatus::PathPartial);
  ASSERT_FALSE(partial.corners.empty());
  EXPECT_NEAR(partial.corners.back().x, 9.5f, 0.3f) << "ends at the floor's edge nearest the island";

  // A goal with no mesh near it is invalid, unlike the island, which is on the mesh but cannot be
  // reached and so gives a partial path.
  EXPECT_EQ(mesh->CalculatePath({0, 0, -5}, {0, 0, 80}).status, NavMeshPathStatus::PathInvalid);
}

TEST(NavMeshBuild, BoxesAreTurnedByTheirEulerAngles) {
  std::string error;
  // The wall of the arena turned a quarter about Y now runs along Z, through (0, 0, 5).
  std::vector<NavBox> boxes = Arena();
  // The two points below swap roles: (0, 0, 5) was open floor and is now inside the wall, while
  // (5, 0, 0) was inside it and is now free.
  boxes[1].eulerAngles = {0, 90, 0};
  auto mesh = NavMesh::Build(boxes, {}, error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_FALSE(mesh->IsOnMesh({0, 0, 5}));
  EXPECT_TRUE(mesh->IsOnMesh({5, 0, 0}));
  // A walkable slope: a slab tilted 20 degrees about X stands higher on the -Z side (Z-X-Y order,
  // left-handed: positive X tilts +Z down).
  auto ramp = NavMesh::Build({{{0, 0, 0}, {10, 0.2f, 10}, {20, 0, 0}}}, {}, error);
  ASSERT_TRUE(ramp) << error;
  NavMeshHit low, high;
  ASSERT_TRUE(ramp->SamplePosition({0, 0, 3}, low, 3));
  ASSERT_TRUE(ramp->SamplePosition({0, 0, -3}, high, 3));
  // The samples are 6 m apart along Z, and 6 * tan(20 degrees) is about 2.18 m. The sign matters
  // too: tilting the wrong way would give -2.18.
  EXPECT_NEAR(high.position.y - low.position.y, 6 * std::tan(20 * 3.14159265f / 180), 0.25f);
}

TEST(NavMeshBuild, FailsWithoutWalkableGeometry) {
  std::string error;
  EXPECT_FALSE(NavMesh::Build({}, {}, error));
  EXPECT_FALSE(error.empty());
  // Emptied so that the check on the message below cannot pass on text left by the first failure.
  error.clear();
  // A steep slab: 60 degrees about Z is past the 45-degree slope limit.
  EXPECT_FALSE(NavMesh::Build({{{0, 0, 0}, {10, 0.2f, 10}, {0, 0, 60}}}, {}, error));
  EXPECT_NE(error.find("walkable"), std::string::npos) << error;
}

TEST(NavMeshBuild, HashFollowsGeometryAndSettings) {
  const NavBuildSettings settings;
  const uint64_t base = NavMeshGeometry::Hash(Arena(), settings);
  EXPECT_EQ(base, NavMeshGeometry::Hash(Arena(), settings));
  std::vector<NavBox> moved = Arena();
  // Even a shift of 1 cm must change the hash. Otherwise a mesh cached for the old layout would be
  // loaded for the new one.
  moved[1].center.x += 0.01f;
  EXPECT_NE(base, NavMeshGeometry::Hash(moved, settings));
  NavBuildSettings wider = settings;
  wider.agentRadius = 0.6f;
  EXPECT_NE(base, NavMeshGeometry::Hash(Arena(), wider));
}

class NavMeshCacheFiles : public ::testing::Test {
 protected:
  NavMeshCacheFiles() {
    // The process id and test name keep runs going on side by side out of each other's files.
    // Clearing the directory first removes leftovers from an earlier process that had the same id,
    // which would turn an expected build into a cache hit.
    dir = fs::temp_directory_path() / ("gv-navcache-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  ~NavMeshCacheFiles() override { fs::remove_all(dir); }

  std::unique_ptr<NavMesh> Load() {
    std::string error;
    auto mesh = NavMesh::LoadOrBuild(Arena(), {}, dir, error);
    EXPECT_TRUE(mesh) << error;
    if (mesh) {
      // Asked of built and loaded meshes alike, so a cache file that loads but answers queries
      // wrongly fails here.
      EXPECT_TRUE(mesh->IsOnMesh({3, 0, 5}));
    }
    return mesh;
  }
  // Uses the same boxes and default settings as Load, so it names the very file that Load writes.
  fs::path File() const { return NavMeshCache::FileFor(dir, NavMeshGeometry::Hash(Arena(), {})); }

  fs::path dir;
};

TEST_F(NavMeshCacheFiles, WrittenThenReused) {
  // The directory starts out empty, so the first call has to build; the second finds the file the
  // first one wrote.
  EXPECT_FALSE(Load()->loadedFromCache());
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_TRUE(Load()->loadedFromCache());
}

TEST_F(NavMeshCacheFiles, DamagedFileIsRebuilt) {
  struct Damage {
    const char* what;
    void (*apply)(const fs::path&);
  };
  const Damage damages[] = {
      {"payload byte flipped",
       [](const fs::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         const auto at = static_cast<std::streamoff>(fs::file_size(f) - 5);
         io.seekg(at);
         // Flipping one bit always changes the byte and leaves the file size as it was, so only a
         // check of the contents can notice.
         const char byte = static_cast<char>(io.get() ^ 0x40);
         // Reading moved the position on by one, and a file stream needs a seek between reading
         // and writing.
         io.seekp(at);
         io.put(byte);
       }},
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"header overwritten",
       [](const fs::path& f) {
         // Opening for both reading and writing keeps the existing contents, so only the first 8
         // bytes change.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.write("JUNKJUNK", 8);
       }},
      {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    // Makes sure an intact file is there to damage: the first pass builds it, later passes find
    // the one rewritten after the previous damage.
    Load();
    d.apply(File());
    // Damage must lead to a rebuild and not to an error, as Load itself expects a usable mesh each
    // time.
    EXPECT_FALSE(Load()->loadedFromCache());
    EXPECT_TRUE(Load()->loadedFromCache()) << "the rebuilt mesh is written back";
  }
}

}  // namespace
}  // namespace gv
