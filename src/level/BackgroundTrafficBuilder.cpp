/*
 * Turns each route definition into a path and a box vehicle that follows it, both placed under the
 * same parent. The path is completed first, then handed to the driver.
 */
#include "level/BackgroundTrafficBuilder.hpp"

#include "level/PathFollowerNPCs.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "player/PathCreator.hpp"

namespace gv {

void BackgroundTrafficBuilder::Build(const std::vector<TrafficRouteDef>& routes, Transform* parent) {
  for (const TrafficRouteDef& def : routes) {
    auto* path = GameObject::Create(def.name + " route", parent)->AddComponent<PathCreator>();
    path->drawGizmos = false;
    for (const Vector3& point : def.waypoints) path->AddPoint(point);
    path->AlignWaypointsToNext();
    // The emptiness check matters because back() on an empty vector is undefined.
    if (def.parksAtEnd && !path->waypoints.empty()) path->waypoints.back().isStopPoint = true;

    GameObject* vehicle = GameObject::Create(def.name, parent);
    // The vehicle starts on the first waypoint; a route without points leaves it where it was
    // created.
    if (!def.waypoints.empty()) vehicle->transform()->SetPosition(def.waypoints.front());
    auto* body = vehicle->AddComponent<MeshShape>();
    body->size = def.size;
    body->color = def.color;
    auto* driver = vehicle->AddComponent<PathFollowerNPCs>();
    driver->pathCreator = path;
    driver->moveSpeed = def.moveSpeed;
    driver->rotationSpeed = def.rotationSpeed;
  }
}

}  // namespace gv
