#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "level/EnvironmentNavigation.hpp"
#include "level/LevelFlow.hpp"
#include "level/ShippedNavMeshes.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/Log.hpp"
#include "platform/nav/NavMesh.hpp"

namespace gv::test {
namespace {

// Every place an enemy starts, patrols to or takes cover at lies on the navigation mesh of its
// level's environment (for the freight yard's levels, the variant that also holds the level's own
// cover walls and crates), within 0.5 m of height: the meshes the game plays, read from
// content/navmesh (or built, with a warning, where one is stale).
TEST(ShippedNavigation, EveryEnemyMarkerLiesOnItsEnvironmentsMesh) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  const ContentCatalogue& content = *catalogue.value;
  EnvironmentNavigation::SetShippedDirectory(ContentCatalogue::DefaultDirectory() / "navmesh");
  std::map<std::string, std::shared_ptr<NavMesh>> meshes;
  for (const ShippedNavMeshes::Entry& e : ShippedNavMeshes::List(content)) {
    std::string error;
    meshes[e.key] = EnvironmentNavigation::Find(e.boxes, EnvironmentNavigation::EnemySettings(), e.key, error);
    ASSERT_TRUE(meshes[e.key]) << e.key << ": " << error;
  }
  EnvironmentNavigation::SetShippedDirectory({});
  int off = 0;
  for (size_t index = 1; index < content.levels.size(); ++index) {
    const LevelDef& level = content.levels[index];
    const int band = EnvironmentBand(static_cast<int>(index));
    const std::string key = NeedsFreightNavMesh(static_cast<int>(index))
                                ? ShippedNavMeshes::FreightLevelKey(static_cast<int>(index))
                                : ShippedNavMeshes::EnvironmentKey(content.environments[static_cast<size_t>(band)].name);
    ASSERT_TRUE(meshes.count(key)) << "level " << index << " has no mesh " << key;
    const NavMesh& mesh = *meshes[key];
    for (size_t s = 0; s < level.coverPoints.size(); ++s)
      for (const EnemyDetailsToBeAdded& e : level.coverPoints[s].enemyDetailsToBeAdded) {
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
