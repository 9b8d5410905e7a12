/*
 * Maps one level's JSON onto a LevelDef through nested readers: Read takes the root and gives each
 * array a reader for its elements, and ReadCoverPoint does the same for the two opponent lists of
 * a stop. The ranges here judge one field at a time. Whatever depends on several fields, such as a
 * stop's opponents against its defeat count, is left to LevelRules::Check, which Load and Parse
 * pass along with Read.
 */
#include "level/content/LevelLoader.hpp"

#include "level/content/LevelRules.hpp"
#include "level/content/SharedReaders.hpp"
#include "platform/content/ContentFile.hpp"

namespace gv {
namespace {

using S = SharedReaders;

// Generous ceilings: a level is a handful of stops with a few enemies each.
constexpr CountRange kWaypoints{1, 512};
constexpr CountRange kCoverPoints{1, 32};
// The ceiling equals that of kCoverPoints because entry i belongs to cover point i; raise the two
// together.
constexpr CountRange kAirstrikePoints{0, 32};  // may be empty: the airstrike source then stays as it was
constexpr CountRange kEnemiesPerStop{0, 64};
constexpr CountRange kVehicleRoute{0, 32};  // points a vehicle drives through before its stop
constexpr CountRange kMarkersPerEnemy{0, 32};
constexpr CountRange kBoxes{0, 1024};
constexpr IntRange kReward{0, 1000000};  // cash
constexpr IntRange kCheckpointNo{0, 1000000};
// Counts from 65 to 100 pass here, but an opponent list holds 64 entries at most, so LevelRules
// refuses such a count at any stop that has to be fought.
constexpr IntRange kDefeatsPerStop{1, 100};
constexpr IntRange kActivePerStop{1, 16};

// The flags are read independently, so a slide point that is not a stop gets through here and is
// refused by LevelRules.
void ReadWaypoint(ObjectReader& r, WaypointDef& w) {
  r.Vector("position", w.position, S::kCoordinate, Need::Required);
  r.Bool("isStopPoint", w.isStopPoint);
  r.Bool("isSlidePoint", w.isSlidePoint);
  r.Bool("isJumpOverPoint", w.isJumpOverPoint);
}

// Only the main position is required. An empty patrolPoints is accepted here even with canPatrol
// set; LevelRules reports that pair.
void ReadEnemyDetails(ObjectReader& r, EnemyDetailsToBeAdded& e) {
  r.Text("Name", e.Name, S::kMaxNameBytes);
  r.Bool("hasVest", e.hasVest);
  r.Bool("hasMask", e.hasMask);
  r.Bool("hasHelmet", e.hasHelmet);
  r.Bool("canPatrol", e.canPatrol);
  r.Bool("canThrowGrenade", e.canThrowGrenade);
  r.Bool("CanHideAfterHit", e.CanHideAfterHit);
  r.Bool("canTaunt", e.canTaunt);
  r.Bool("TextureVariation1", e.TextureVariation1);
  r.Bool("TextureVariation2", e.TextureVariation2);
  r.Bool("TextureVariation3", e.TextureVariation3);
  r.Object("EnemyPositionMain", e.EnemyPositionMain, S::ReadPlacement, Need::Required);
  r.Vectors("coverPoints", e.coverPoints, kMarkersPerEnemy, S::kCoordinate);
  r.Vectors("patrolPoints", e.patrolPoints, kMarkersPerEnemy, S::kCoordinate);
}

// A route is read for any opponent, since this reader sees nothing of the stop around it.
// LevelRules refuses one where the stop has no hasAIVehicle.
void ReadAuthoredOpponent(ObjectReader& r, AuthoredOpponentDef& o) {
  r.Text("name", o.name, S::kMaxNameBytes);
  r.Vector("position", o.position, S::kCoordinate, Need::Required);
  r.Vector("rotation", o.rotation, S::kAngle);
  r.Vectors("route", o.route, kVehicleRoute, S::kCoordinate);
}

void ReadCoverPoint(ObjectReader& r, CoverPointDef& c) {
  r.Int("currentCoverNo", c.currentCoverNo, kCheckpointNo);
  r.Vector("position", c.position, S::kCoordinate, Need::Required);
  r.Vector("rotation", c.rotation, S::kAngle);
  r.Bool("ShouldRotate", c.ShouldRotate);
  r.Float("YAngle", c.YAngle, S::kAngle);
  r.Enum("currentcover", c.currentcover, S::CoverNames(), Need::Required);
  // LevelRules looks at this kind only where currentcover is hasLastCutscene, so on other stops a
  // value draws no error.
  r.Enum("lastCutSceneType", c.lastCutSceneType, S::LastCutSceneTypeNames());
  r.Bool("isIndoor", c.isIndoor);
  r.Bool("hasRPG", c.hasRPG);
  r.Vector("PlacedRPGPosition", c.PlacedRPGPosition, S::kCoordinate);
  r.Bool("isFirstCheckpoint", c.isFirstCheckpoint);
  r.Bool("isGrenadeActivationCover", c.isGrenadeActivationCover);
  r.Bool("hasAIVehicle", c.hasAIVehicle);
  r.Int("MaxEnemiesToDefeat", c.MaxEnemiesToDefeat, kDefeatsPerStop);
  r.Int("maxActiveEnemies", c.maxActiveEnemies, kActivePerStop);
  // Both lists are read whatever the stop is. Which one counts depends on hasAIVehicle and on the
  // root's isTutorialLevel, which is out of reach here, so LevelRules chooses and reports entries
  // in the other.
  r.Objects("enemyDetailsToBeAdded", c.enemyDetailsToBeAdded, kEnemiesPerStop, ReadEnemyDetails);
  r.Objects("Enemies", c.Enemies, kEnemiesPerStop, ReadAuthoredOpponent);
}

}  // namespace

void LevelLoader::Read(ObjectReader& root, LevelDef& level) {
  root.Int("LevelReward", level.LevelReward, kReward);
  root.Bool("isTutorialLevel", level.isTutorialLevel);
  root.Bool("hasBothGuns", level.hasBothGuns);
  root.Bool("ShouldDecreaseDamageToPlayer", level.ShouldDecreaseDamageToPlayer);
  root.Bool("hasStartingCutscene", level.hasStartingCutscene);
  // The route and its cover points are the two required arrays, and their ranges start at 1, so an
  // empty array fails as well. LevelRules then pairs the stops with the cover points by position
  // in the arrays, which makes file order part of the data.
  root.Objects("waypoints", level.waypoints, kWaypoints, ReadWaypoint, Need::Required);
  root.Objects("coverPoints", level.coverPoints, kCoverPoints, ReadCoverPoint, Need::Required);
  root.Objects("AirstrikePoints", level.AirstrikePoints, kAirstrikePoints, S::ReadPlacement);
  root.Objects("coverWalls", level.coverWalls, kBoxes, S::ReadBox);
  root.Objects("crates", level.crates, kBoxes, S::ReadBox);
}

ContentResult<LevelDef> LevelLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<LevelDef>(file, kVersion, Read, LevelRules::Check);
}

ContentResult<LevelDef> LevelLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<LevelDef>(text, std::move(file), kVersion, Read, LevelRules::Check);
}

}  // namespace gv
