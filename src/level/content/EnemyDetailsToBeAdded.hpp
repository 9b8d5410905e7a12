#pragma once

#include <string>
#include <vector>

#include "level/content/PlacementDef.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// One enemy a cover point generates: the flags copied into its randomiser, where it starts and
// the markers handed to its controller.
struct EnemyDetailsToBeAdded {
  std::string Name;  // for authoring only
  bool hasVest = false;
  bool hasMask = false;
  bool hasHelmet = false;
  bool canPatrol = false;
  bool canThrowGrenade = false;
  bool CanHideAfterHit = false;
  bool canTaunt = false;
  bool TextureVariation1 = false;
  bool TextureVariation2 = false;
  bool TextureVariation3 = false;
  PlacementDef EnemyPositionMain;
  std::vector<Vector3> coverPoints;   // metres
  std::vector<Vector3> patrolPoints;  // metres
};

}  // namespace gv
