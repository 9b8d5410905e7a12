/*
 * Takes a snapshot of the running level as JSON by reading live objects, without changing them.
 * DumpLevelPlay starts from the global GameplayHandler instance and follows its current level
 * object, then that level's current stop, and small helpers turn each object into one JSON part.
 * The ordered JSON type keeps keys in the order they are written here, so the output stays stable
 * between dumps.
 */
#include "level/LevelDump.hpp"

#include "level/CoverPoint.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/core/Time.hpp"
#include "player/CharacterActions.hpp"

namespace gv {
namespace {

using Json = nlohmann::ordered_json;

// Each key repeats its field's spelling exactly, so a renamed field needs its key changed by hand.
Json DumpCounters(const GameplayHandler& gh) {
  return {{"totalRewardedAdsWatched", gh.totalRewardedAdsWatched},
          {"totalInterstitialAdsWatched", gh.totalInterstitialAdsWatched},
          {"totalHealthUsed", gh.totalHealthUsed},
          {"totalAirstrikeUsed", gh.totalAirstrikeUsed},
          {"totalGrenadeUsed", gh.totalGrenadeUsed},
          {"totalRWDWatechedForHealth", gh.totalRWDWatechedForHealth},
          {"totalRWDWatechedForAirstrike", gh.totalRWDWatechedForAirstrike},
          {"totalRWDWatechedForGrenade", gh.totalRWDWatechedForGrenade},
          {"totalmultiplierBarUsed", gh.totalmultiplierBarUsed},
          {"totalReviveCount", gh.totalReviveCount}};
}

Json DumpController(const GameplayHandler& gh) {
  // May be null while no soldier is wired; the two elimination flags below test it first and then
  // come out false, so their keys are present either way.
  const CharacterActions* player = gh.characterActions;
  return {{"currentLevelIndex", gh.currentLevelIndex},
          {"GlobalcurrentLevelIndex", gh.GlobalcurrentLevelIndex},
          {"shownLevelIndex", gh.shownLevelIndex()},
          {"paused", Time::paused()},
          {"isInAimState", gh.isInAimState},
          {"AirStrikeRunning", gh.AirStrikeRunning},
          {"isActionCamLevel", gh.isActionCamLevel},
          {"ActionCamActivated", gh.ActionCamActivated},
          {"isTimerRunning", gh.isTimerRunning},
          {"totalPlaytime", gh.totalPlaytime},
          {"TotalRewardPrivate", gh.TotalRewardPrivate},
          {"nextRequested", gh.nextRequested()},
          {"lastPlayerAtAnyCoverPointEliminated", player && player->lastPlayerAtAnyCoverPointEliminated},
          {"lastPlayerEliminated", player && player->lastPlayerEliminated},
          {"counters", DumpCounters(gh)}};
}

// The two enemy lists are written as their lengths, not their contents.
Json DumpStop(const CoverPoint& stop) {
  return {{"name", stop.name()},
          {"MaxEnemiesToDefeat", stop.MaxEnemiesToDefeat},
          {"Enemies", stop.Enemies.size()},
          {"remainingEnemies", stop.remainingEnemies.size()},
          {"activeEnemyCount", stop.activeEnemyCount},
          {"maxActiveEnemies", stop.maxActiveEnemies}};
}

Json DumpLevel(const LevelsHandler& level) {
  // Null while the level has no current stop; the key is still written, with a JSON null as its
  // value.
  const CoverPoint* stop = level.currentCoverPoint;
  return {{"name", level.name()},
          {"coverPoints", level.coverPoints.size()},
          {"currentCoverPointIndex", level.currentCoverPointIndex},
          {"currentDefeatedEnemies", level.currentDefeatedEnemies},
          {"TotalDefeatedEnemies", level.TotalDefeatedEnemies},
          {"TotalHeadshots", level.TotalHeadshots},
          {"currentStopCleared", level.currentStopCleared()},
          {"currentCoverPoint", stop ? DumpStop(*stop) : Json(nullptr)}};
}

}  // namespace

Json DumpLevelPlay() {
  const GameplayHandler* gh = GameplayHandler::instance;
  // Reached through the controller, so without a controller both parts are null. Json(nullptr)
  // gives both arms of each choice below the same type.
  const LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  return {{"GameplayHandler", gh ? DumpController(*gh) : Json(nullptr)},
          {"LevelsHandler", level ? DumpLevel(*level) : Json(nullptr)}};
}

}  // namespace gv
