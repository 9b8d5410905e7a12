/*
 * Walks the hit zones and builds a separate error for each whose grenade damage is too low for the
 * action camera, so one run names them all.
 */
#include "enemies/content/ActionCameraDamageCheck.hpp"

#include "platform/core/Log.hpp"
#include "player/ActionCamBullet.hpp"

namespace gv {

ContentErrors CheckActionCameraDamage(const std::vector<int>& levelsToShowActionCamera,
                                      const std::vector<EnemyBodyPartDef>& bodyParts, const std::string& enemyFile) {
  ContentErrors errors;
  if (levelsToShowActionCamera.empty()) return errors;
  for (size_t i = 0; i < bodyParts.size(); ++i) {
    const EnemyBodyPartDef& zone = bodyParts[i];
    // Damage equal to kFinalKillHealth passes, because it already takes the whole of that health;
    // one point less is reported.
    if (zone.GrenadeDamage >= ActionCamBullet::kFinalKillHealth) continue;
    errors.push_back({enemyFile, Cat("/bodyParts/", i, "/GrenadeDamage"),
                      Cat("at least ", ActionCamBullet::kFinalKillHealth, " while gameplay.json lists levelsToShowActionCamera (",
                          zone.name, " has ", zone.GrenadeDamage,
                          "): the action camera's impact must end the final enemy")});
  }
  return errors;
}

}  // namespace gv
