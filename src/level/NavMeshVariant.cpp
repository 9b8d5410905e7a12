/*
 * Swaps the shared navigation mesh for one that also knows the current level's geometry, and hands
 * the old one back on disable. OnEnable keeps the mesh and its source boxes as a pair, which
 * OnDisable returns together. installed_ links the two calls: a repeated enable cannot record the
 * variant as the standard mesh.
 */
#include "level/NavMeshVariant.hpp"

#include "level/EnvironmentNavigation.hpp"
#include "level/GameplayHandler.hpp"
#include "level/GeometryBox.hpp"
#include "level/LevelsHandler.hpp"
#include "level/ShippedNavMeshes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/nav/NavMeshSystem.hpp"

namespace gv {

std::vector<NavBox> NavMeshVariant::LevelBoxes(const GameObject& level) {
  std::vector<NavBox> boxes;
  // Inactive objects count too, so a level that is built but not yet shown still gives its boxes.
  for (const GeometryBox* g : level.GetComponentsInChildren<GeometryBox>(true)) {
    const Transform* t = g->transform();
    boxes.push_back(NavBox{t->position(), g->box.size, t->eulerAngles()});
  }
  return boxes;
}

void NavMeshVariant::OnEnable() {
  World* world = World::currentOrNull();
  const GameplayHandler* gh = GameplayHandler::instance;
  if (!world || installed_ || !gh || !gh->currentLevelObject) return;
  NavMeshSystem& nav = world->module<NavMeshSystem>();
  if (nav.source().empty()) return;  // no environment loaded: nothing to cut
  standard_ = nav.sharedNavMesh();
  standardSource_ = nav.source();
  // The level's boxes go into a copy, so standardSource_ stays as it was for the restore.
  std::vector<NavBox> boxes = standardSource_;
  for (const NavBox& b : LevelBoxes(*gh->currentLevelObject->gameObject())) boxes.push_back(b);
  if (!EnvironmentNavigation::Install(boxes, EnvironmentNavigation::EnemySettings(), "the freight yard's level",
                                      ShippedNavMeshes::FreightLevelKey(gh->shownLevelIndex()))) {
    nav.SetNavMesh(standard_);
    nav.SetSource(standardSource_);
  }
  installed_ = true;
}

void NavMeshVariant::OnDisable() {
  World* world = World::currentOrNull();
  if (!world || !installed_) return;
  world->module<NavMeshSystem>().SetNavMesh(standard_);
  world->module<NavMeshSystem>().SetSource(standardSource_);
  standard_.reset();
  standardSource_.clear();
  installed_ = false;
}

}  // namespace gv
