#pragma once

#include <vector>

#include "level/content/TrafficRouteDef.hpp"

namespace gv {

class Transform;

// Builds an environment's background traffic under `parent`: for each route a "<name> route"
// object with its PathCreator (a waypoint a point, the last a stop point when the vehicle parks)
// and the vehicle "<name>": a box drawn in its colour that PathFollowerNPCs drives along it.
struct BackgroundTrafficBuilder {
  static void Build(const std::vector<TrafficRouteDef>& routes, Transform* parent);
};

}  // namespace gv
