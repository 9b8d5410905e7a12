#pragma once

#include <string>
#include <vector>

#include "enemies/content/EnemyContent.hpp"
#include "platform/content/ContentError.hpp"

namespace gv {

// Levels that play their final kill in the action camera need an impact that always ends the
// enemy: every hit zone's GrenadeDamage must reach the health at which the camera starts. One error
// per zone that falls short, naming the enemy file and the zone; none when no level shows the camera.
ContentErrors CheckActionCameraDamage(const std::vector<int>& levelsToShowActionCamera,
                                      const std::vector<EnemyBodyPartDef>& bodyParts, const std::string& enemyFile);

}  // namespace gv
