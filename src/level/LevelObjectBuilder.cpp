/*
 * Turns one level's content into a tree of objects under an inactive root. BuildLevelObject copies
 * the level's own settings to the handler, then adds the route, the stops with their opponents,
 * the airstrike points and the geometry, each by a helper that gets the root as parent. The
 * handler's lists keep the content's order, and names count from 1 while list positions count from
 * 0. Nothing here activates the root.
 */
#include "level/LevelObjectBuilder.hpp"

#include "level/CoverPoint.hpp"
#include "level/DummyTargetBuilder.hpp"
#include "level/GameContent.hpp"
#include "level/MountedMachineGun.hpp"
#include "level/VehicleBuilder.hpp"
#include "level/GeometryBox.hpp"
#include "level/LevelsHandler.hpp"
#include "player/PathCreator.hpp"

namespace gv {
namespace {

// Sets the pose relative to the parent, so the object must already have its parent when it comes
// here. Returns the same object so that calls can be nested.
GameObject* Place(GameObject* object, const Vector3& position, const Vector3& rotationDegrees) {
  object->transform()->SetLocalPosition(position);
  object->transform()->SetLocalEulerAngles(rotationDegrees);
  return object;
}

PathCreator* BuildRoute(const LevelDef& level, Transform* root) {
  GameObject* routeObject = GameObject::Create("Route", root);
  auto* route = routeObject->AddComponent<PathCreator>();
  for (const WaypointDef& def : level.waypoints) {
    // The name is taken before the waypoint is added, so an empty list gives "Waypoint 1" and a
    // list of two gives "Waypoint 3".
    const std::string name = "Waypoint " + std::to_string(route->waypoints.size() + 1);
    GameObject* point =
        Place(GameObject::Create(name, routeObject->transform()), def.position, Vector3::zero);
    // The three flags go in by position, so their order here must match the order of the
    // waypoint's members.
    route->waypoints.push_back({point->transform(), def.isStopPoint, def.isSlidePoint, def.isJumpOverPoint});
  }
  return route;
}

void CopyAuthoredValues(const CoverPointDef& def, CoverPoint& stop) {
  stop.currentCoverNo = def.currentCoverNo;
  // The cover position is the stop's own transform rather than an authored value, so the object
  // must have its pose from BuildCoverPoint.
  stop.CoverPosition = stop.transform();
  stop.ShouldRotate = def.ShouldRotate;
  stop.YAngle = def.YAngle;
  stop.currentcover = def.currentcover;
  stop.isIndoor = def.isIndoor;
  stop.hasRPG = def.hasRPG;
  stop.isFirstCheckpoint = def.isFirstCheckpoint;
  stop.isGrenadeActivationCover = def.isGrenadeActivationCover;
  stop.hasAIVehicle = def.hasAIVehicle;
  stop.MaxEnemiesToDefeat = def.MaxEnemiesToDefeat;
  stop.enemyDetailsToBeAdded = def.enemyDetailsToBeAdded;
  stop.lastCutSceneType = def.lastCutSceneType;
  stop.maxActiveEnemies = def.maxActiveEnemies;
}

// A vehicle stop's opponents are the vehicles with their guns.
void AddVehicles(const CoverPointDef& def, CoverPoint& stop, Transform* root) {
  for (const AuthoredOpponentDef& opponent : def.Enemies)
    stop.Enemies.push_back(VehicleBuilder::Build(opponent, GameContent::vehicle(), root)->transform());
}

// `targets` is null for a level that is not a tutorial, and its opponents then stay bare, inactive
// objects that carry only a name and a pose.
CoverPoint* BuildCoverPoint(const CoverPointDef& def, int number, Transform* root, const DummyTargetDef* targets) {
  GameObject* object =
      Place(GameObject::Create("CoverPoint " + std::to_string(number), root), def.position, def.rotation);
  auto* stop = object->AddComponent<CoverPoint>();
  CopyAuthoredValues(def, *stop);
  // The launcher lies at its stop until the soldier takes it up.
  if (def.hasRPG)
    stop->PlacedRPGReference = Place(GameObject::Create("PlacedRPG", root), def.PlacedRPGPosition, def.rotation);
  // Authored opponents wait, inactive, until the stop lets them in.
  if (def.hasAIVehicle) {
    // Vehicles come complete from their builder, so the return skips the loop below, which would
    // otherwise add a second, bare object for each opponent.
    AddVehicles(def, *stop, root);
    return stop;
  }
  for (const AuthoredOpponentDef& opponent : def.Enemies) {
    GameObject* target =
        Place(GameObject::Create(opponent.name, root, false), opponent.position, opponent.rotation);
    // Done while the object is still inactive, so the target is complete before the stop lets it
    // in.
    if (targets) DummyTargetBuilder::Make(target, *targets);
    stop->Enemies.push_back(target->transform());
  }
  return stop;
}

void BuildGeometry(const LevelDef& level, Transform* root) {
  GameObject* geometry = GameObject::Create("Geometry", root);
  // Walks pointers to the two lists, so neither is copied and both go through the same steps.
  // GeometryBox::AddTo sets the pose with SetPosition, not with the local setters that Place uses.
  for (const auto* boxes : {&level.coverWalls, &level.crates}) {
    for (const BoxDef& box : *boxes) {
      GeometryBox::AddTo(GameObject::Create(box.name, geometry->transform()), box);
    }
  }
}

}  // namespace

LevelsHandler* BuildLevelObject(const LevelDef& level, const std::string& name, Transform* parent,
                                const DummyTargetDef& targets) {
  // Inactive from the start, so the level cannot begin while its parts are still being added.
  GameObject* root = GameObject::Create(name, parent, false);
  auto* handler = root->AddComponent<LevelsHandler>();
  handler->LevelReward = level.LevelReward;
  handler->isTutorialLevel = level.isTutorialLevel;
  handler->hasBothGuns = level.hasBothGuns;
  handler->ShouldDecreaseDamageToPlayer = level.ShouldDecreaseDamageToPlayer;
  handler->hasStartingCutscene = level.hasStartingCutscene;
  // The route and the stops are separate lists in the content; the waypoints' stop flags are not
  // checked against the number of stops here.
  handler->pathCreator = BuildRoute(level, root->transform());
  for (const CoverPointDef& def : level.coverPoints)
    handler->coverPoints.push_back(
        BuildCoverPoint(def, static_cast<int>(handler->coverPoints.size()) + 1, root->transform(),
                        level.isTutorialLevel ? &targets : nullptr));
  for (const PlacementDef& point : level.AirstrikePoints) {
    // Numbered like the waypoints, by the count before the new point is added.
    const std::string pointName = "AirstrikePoint " + std::to_string(handler->AirstrikePoints.size() + 1);
    handler->AirstrikePoints.push_back(
        Place(GameObject::Create(pointName, root->transform()), point.position, point.rotation)->transform());
  }
  BuildGeometry(level, root->transform());
  return handler;
}

}  // namespace gv
