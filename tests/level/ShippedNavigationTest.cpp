#include <gtest/gtest.h>

#include "level/EnvironmentNavigation.hpp"
#include "level/LevelFlow.hpp"
#include "level/NavMeshVariant.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/Log.hpp"
#include "platform/nav/NavMesh.hpp"

namespace gv::test {
namespace {

// Every place an enemy starts, patrols to or takes cover at lies on the navigation mesh of its
// level's environment (the freight yard's variant for its levels), within 0.5 m of height.
TEST(ShippedNavigation, EveryEnemyMarkerLiesOnItsEnvironmentsMesh) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  const ContentCatalogue& content = *catalogue.value;
  std::vector<std::unique_ptr<NavMesh>> meshes;
  for (size_t band = 0; band < content.environments.size(); ++band) {
    std::string error;
    const NavBuildSettings settings =
        band == 2 ? NavMeshVariant::FreightYardSettings() : EnvironmentNavigation::EnemySettings();
    meshes.push_back(NavMesh::Build(EnvironmentNavigation::BoxesOf(content.environments[band]), settings, error));
    ASSERT_TRUE(meshes.back()) << content.environments[band].name << ": " << error;
  }
  int off = 0;
  for (size_t index = 1; index < content.levels.size(); ++index) {
    const NavMesh& mesh = *meshes[static_cast<size_t>(EnvironmentBand(static_cast<int>(index)))];
    const LevelDef& level = content.levels[index];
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
