#include "level/NavMeshVariant.hpp"

#include "level/EnvironmentNavigation.hpp"
#include "platform/core/World.hpp"
#include "platform/nav/NavMeshSystem.hpp"

namespace gv {

NavBuildSettings NavMeshVariant::FreightYardSettings() {
  NavBuildSettings s = EnvironmentNavigation::EnemySettings();
  s.agentRadius = 0.3f;
  return s;
}

void NavMeshVariant::OnEnable() {
  World* world = World::currentOrNull();
  if (!world || installed_) return;
  NavMeshSystem& nav = world->module<NavMeshSystem>();
  if (nav.source().empty()) return;  // no environment loaded: nothing to cut
  standard_ = nav.sharedNavMesh();
  const std::vector<NavBox> boxes = nav.source();
  if (!EnvironmentNavigation::Install(boxes, settings, "the freight yard variant")) nav.SetNavMesh(standard_);
  installed_ = true;
}

void NavMeshVariant::OnDisable() {
  World* world = World::currentOrNull();
  if (!world || !installed_) return;
  world->module<NavMeshSystem>().SetNavMesh(standard_);
  standard_.reset();
  installed_ = false;
}

}  // namespace gv
