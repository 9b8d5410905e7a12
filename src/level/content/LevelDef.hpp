#pragma once

#include <vector>

#include "level/content/BoxDef.hpp"
#include "level/content/CoverPointDef.hpp"
#include "level/content/PlacementDef.hpp"
#include "level/content/WaypointDef.hpp"

namespace gv {

// One level slot (content/levels/level_NN.json): the level object's settings, its route, its
// stops and its own geometry. The environment around it is an EnvironmentDef.
struct LevelDef {
  int LevelReward = 0;  // cash
  bool isTutorialLevel = false;
  bool hasBothGuns = true;
  bool ShouldDecreaseDamageToPlayer = false;
  bool hasStartingCutscene = false;
  std::vector<WaypointDef> waypoints;
  std::vector<CoverPointDef> coverPoints;
  std::vector<PlacementDef> AirstrikePoints;  // per cover point index; may be shorter or empty
  std::vector<BoxDef> coverWalls;
  std::vector<BoxDef> crates;
};

}  // namespace gv
