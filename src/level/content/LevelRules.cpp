#include "level/content/LevelRules.hpp"

#include <vector>

#include "platform/content/ContentError.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

std::string Show(const Vector3& v) { return Cat("(", v.x, ", ", v.y, ", ", v.z, ")"); }

// The route's stops are the cover points: same count, same places, same order. The route
// follower stops at each isStopPoint and the level object then treats the soldier as being at
// its current cover point, so a stop without a cover point (or the other way round) leaves the
// soldier fighting from the wrong place or running past a stop.
void CheckRouteStops(const LevelDef& level, ContentContext& context) {
  std::vector<size_t> stops;
  for (size_t k = 0; k < level.waypoints.size(); ++k) {
    const WaypointDef& w = level.waypoints[k];
    if (w.isStopPoint) {
      stops.push_back(k);
    } else if (w.isSlidePoint) {
      context.Report(PointerToKey(PointerToIndex("/waypoints", k), "isSlidePoint"),
                     "set on a point that is not a stop (isStopPoint): only a stop is slid into");
    }
  }
  if (stops.size() != level.coverPoints.size()) {
    context.Report("/waypoints", Cat("the route has ", stops.size(), " stops (isStopPoint), expected ",
                                     level.coverPoints.size(), ": one for each cover point, in order"));
  }
  for (size_t i = 0; i < stops.size() && i < level.coverPoints.size(); ++i) {
    const Vector3& stop = level.waypoints[stops[i]].position;
    const Vector3& cover = level.coverPoints[i].position;
    if (Vector3::Distance(stop, cover) > LevelRules::kStopTolerance) {
      context.Report(PointerToKey(PointerToIndex("/waypoints", stops[i]), "position"),
                     Cat("stop ", i, " of the route is at ", Show(stop), ", but /coverPoints/", i,
                         " stands at ", Show(cover)));
    }
  }
}

// A stop is cleared by counting defeats up to MaxEnemiesToDefeat. Its opponents are the
// authored Enemies on the tutorial level and at vehicle stops, the generated
// enemyDetailsToBeAdded everywhere else; fewer of them than the count and the level can never
// be finished. A final cut-scene stop generates nobody and ends the level by its cut scene.
void CheckStopOpponents(const LevelDef& level, size_t i, ContentContext& context) {
  const CoverPointDef& c = level.coverPoints[i];
  const std::string at = PointerToIndex("/coverPoints", i);
  if (c.currentcover == Cover::hasLastCutscene) {
    if (i + 1 != level.coverPoints.size()) {
      context.Report(PointerToKey(at, "currentcover"),
                     "hasLastCutscene on a stop that is not the last: the cut scene ends the level there");
    }
    if (i == 0) {
      context.Report(PointerToKey(at, "currentcover"),
                     "a level cannot start at its final cut-scene stop: it needs a fight before it");
    }
    return;  // an ending line on a level that opens with one: CheckCutScenesApart
  }
  const bool authored = level.isTutorialLevel || c.hasAIVehicle;
  const size_t opponents = authored ? c.Enemies.size() : c.enemyDetailsToBeAdded.size();
  // A vehicle stop's count must equal its guns exactly (CheckVehicleStop).
  if (!c.hasAIVehicle && opponents < static_cast<size_t>(c.MaxEnemiesToDefeat)) {
    context.Report(PointerToKey(at, "MaxEnemiesToDefeat"),
                   Cat("needs ", c.MaxEnemiesToDefeat, " defeats, but the stop has only ", opponents,
                       opponents == 1 ? " opponent in " : " opponents in ",
                       authored ? "Enemies" : "enemyDetailsToBeAdded", ": it could never be cleared"));
  }
  if (authored && !c.enemyDetailsToBeAdded.empty()) {
    context.Report(PointerToKey(at, "enemyDetailsToBeAdded"),
                   "never generated: the tutorial level and vehicle stops use their authored Enemies");
  }
  if (!authored && !c.Enemies.empty()) {
    // The crosshair targets the first entry of Enemies: an authored entry here would never
    // be activated and would be aimed at while the generated enemies shoot.
    context.Report(PointerToKey(at, "Enemies"),
                   "authored opponents are used only on the tutorial level and at vehicle stops; "
                   "this stop generates its enemies from enemyDetailsToBeAdded");
  }
}

// A vehicle stop is held by its guns alone, and only the launcher destroys them: the soldier
// must find the launcher there, and the stop is cleared when every gun is down.
void CheckVehicleStop(const CoverPointDef& c, size_t i, ContentContext& context) {
  const std::string at = PointerToIndex("/coverPoints", i);
  if (!c.hasAIVehicle) {
    for (size_t j = 0; j < c.Enemies.size(); ++j)
      if (!c.Enemies[j].route.empty())
        context.Report(PointerToKey(PointerToIndex(PointerToKey(at, "Enemies"), j), "route"),
                       "only a vehicle drives a route: this stop has no hasAIVehicle");
    return;
  }
  if (!c.hasRPG)
    context.Report(PointerToKey(at, "hasRPG"),
                   "a vehicle stop (hasAIVehicle) needs the launcher: only a rocket destroys its guns");
  if (static_cast<size_t>(c.MaxEnemiesToDefeat) != c.Enemies.size())
    context.Report(PointerToKey(at, "MaxEnemiesToDefeat"),
                   Cat("is ", c.MaxEnemiesToDefeat, " at a vehicle stop (hasAIVehicle) with ", c.Enemies.size(),
                       c.Enemies.size() == 1 ? " gun" : " guns", " in Enemies: it must equal the number of guns"));
}

void CheckEnemyMarkers(const CoverPointDef& c, size_t i, ContentContext& context) {
  for (size_t j = 0; j < c.enemyDetailsToBeAdded.size(); ++j) {
    const EnemyDetailsToBeAdded& e = c.enemyDetailsToBeAdded[j];
    if (e.canPatrol && e.patrolPoints.empty()) {
      const std::string at =
          PointerToIndex(PointerToKey(PointerToIndex("/coverPoints", i), "enemyDetailsToBeAdded"), j);
      context.Report(PointerToKey(at, "patrolPoints"),
                     "empty, but canPatrol is set: the enemy has nowhere to patrol");
    }
  }
}

// The final cut scenes of kinds 2 to 7 type an ending line in the dialogue box, which picks the
// opening line on a level that opens with a cut scene: such a level would tell its opening line at
// its end. Only the briefcase (kind 1) types nothing.
void CheckCutScenesApart(const LevelDef& level, ContentContext& context) {
  if (!level.hasStartingCutscene) return;
  for (size_t i = 0; i < level.coverPoints.size(); ++i) {
    const CoverPointDef& c = level.coverPoints[i];
    if (c.currentcover != Cover::hasLastCutscene) continue;
    if (c.lastCutSceneType == LastCutSceneType::None || c.lastCutSceneType == LastCutSceneType::OpenChestBox) continue;
    context.Report(PointerToKey(PointerToIndex("/coverPoints", i), "lastCutSceneType"),
                   "a final cut scene with an ending line on a level with an opening cut scene (hasStartingCutscene): "
                   "the dialogue box would type the opening line again; use OpenChestBox or no opening cut scene");
  }
}

}  // namespace

void LevelRules::Check(const LevelDef& level, ContentContext& context) {
  CheckRouteStops(level, context);
  CheckCutScenesApart(level, context);
  for (size_t i = 0; i < level.coverPoints.size(); ++i) {
    CheckStopOpponents(level, i, context);
    CheckVehicleStop(level.coverPoints[i], i, context);
    CheckEnemyMarkers(level.coverPoints[i], i, context);
  }
  // Entry i is the plane source for cover point i; an entry past the last stop is never used.
  if (level.AirstrikePoints.size() > level.coverPoints.size()) {
    context.Report("/AirstrikePoints",
                   Cat(level.AirstrikePoints.size(), " entries for ", level.coverPoints.size(),
                       " cover points: entry i belongs to cover point i"));
  }
}

}  // namespace gv
