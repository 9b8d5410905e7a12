#pragma once

#include <nlohmann/json.hpp>

namespace gv {

// The state of the level being played, for `--dump`; each part is null while there is none:
//   {"GameplayHandler": {"currentLevelIndex", "GlobalcurrentLevelIndex", "shownLevelIndex", "paused",
//                        "isInAimState", "AirStrikeRunning", "isActionCamLevel", "ActionCamActivated",
//                        "isTimerRunning", "totalPlaytime", "TotalRewardPrivate", "nextRequested",
//                        "lastPlayerAtAnyCoverPointEliminated", "lastPlayerEliminated",
//                        "counters": {the ten level-end counters by their field names}},
//    "LevelsHandler": {"name", "coverPoints" (count), "currentCoverPointIndex", "currentDefeatedEnemies",
//                      "TotalDefeatedEnemies", "TotalHeadshots", "currentStopCleared",
//                      "currentCoverPoint": {"name", "MaxEnemiesToDefeat", "Enemies" (count),
//                                            "remainingEnemies" (queue length), "activeEnemyCount",
//                                            "maxActiveEnemies"} or null}}
nlohmann::ordered_json DumpLevelPlay();

}  // namespace gv
