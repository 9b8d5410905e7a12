/*
 * Loads the shipped content catalogue, builds one navigation mesh per environment and probes the
 * enemy positions of the levels after index 0 against them. The meshes are stored in environment
 * order, so a level's band number serves as index into both lists. A level that needs its own
 * obstacles gets a temporary variant mesh instead, built with the same settings. Points off the
 * mesh are reported one by one and counted, so a single run lists them all.
 */
#include <gtest/gtest.h>

#include "level/EnvironmentNavigation.hpp"
#include "level/LevelFlow.hpp"
#include "level/NavMeshVariant.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/Log.hpp"
#include "platform/nav/NavMesh.hpp"

namespace gv::test {
namespace {

NavBox ToNavBox(const BoxDef& b) { return NavBox{b.position, b.size, b.rotation}; }

// Every place an enemy starts, patrols to or takes cover at lies on the navigation mesh of its
// level's environment (for the freight yard's levels, the variant that also holds the level's own
// cover walls and crates), within 0.5 m of height.
TEST(ShippedNavigation, EveryEnemyMarkerLiesOnItsEnvironmentsMesh) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  const ContentCatalogue& content = *catalogue.value;
  std::vector<std::unique_ptr<NavMesh>> meshes;
  const NavBuildSettings settings = EnvironmentNavigation::EnemySettings();
  for (const EnvironmentDef& env : content.environments) {
    std::string error;
    meshes.push_back(NavMesh::Build(EnvironmentNavigation::BoxesOf(env), settings, error));
    // A failed build ends the test here, because the probing below dereferences these pointers
    // without another check.
    ASSERT_TRUE(meshes.back()) << env.name << ": " << error;
  }
  int off = 0;
  // Starts at 1, so the level at index 0 is not probed.
  for (size_t index = 1; index < content.levels.size(); ++index) {
    const LevelDef& level = content.levels[index];
    const int band = EnvironmentBand(static_cast<int>(index));
    // Declared outside the branch because the mesh reference below may point into it for the rest
    // of this level's pass.
    std::unique_ptr<NavMesh> variant;
    if (NeedsFreightNavMesh(static_cast<int>(index))) {
      // A copy of the environment's boxes for this level alone; the walls and crates appended to
      // it never reach the next level's variant.
      std::vector<NavBox> boxes = EnvironmentNavigation::BoxesOf(content.environments[static_cast<size_t>(band)]);
      for (const auto* list : {&level.coverWalls, &level.crates})
        for (const BoxDef& b : *list) boxes.push_back(ToNavBox(b));
      std::string error;
      variant = NavMesh::Build(boxes, settings, error);
      ASSERT_TRUE(variant) << "level " << index << ": " << error;
    }
    const NavMesh& mesh = variant ? *variant : *meshes[static_cast<size_t>(band)];
    for (size_t s = 0; s < level.coverPoints.size(); ++s)
      for (const EnemyDetailsToBeAdded& e : level.coverPoints[s].enemyDetailsToBeAdded) {
        // Cover points, patrol points and the starting position go into one list, so all three
        // kinds pass the same check.
        std::vector<Vector3> points = e.coverPoints;
        points.insert(points.end(), e.patrolPoints.begin(), e.patrolPoints.end());
        points.push_back(e.EnemyPositionMain.position);
        for (const Vector3& p : points)
          if (!mesh.IsOnMesh(p)) {
            ++off;
            ADD_FAILURE() << "level " << index << " stop " << s << " '" << e.Name << "': " << p.x << ", " << p.y
                          << ", " << p.z << " is off the mesh";
          }
      }
  }
  EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace gv::test
