#pragma once

#include <string>

#include "level/content/DummyTargetDef.hpp"
#include "level/content/LevelDef.hpp"

namespace gv {

class LevelsHandler;
class Transform;

// Builds the level object of one level slot from its content, inactive, under `parent`:
//   <name>                LevelsHandler
//     Route               PathCreator, with "Waypoint 1" .. children
//     CoverPoint 1 ..     CoverPoint each; its authored opponents are inactive children of the
//                         level object, listed in the stop's Enemies: a tutorial level makes them
//                         practice targets from `targets` (DummyTargetBuilder), a vehicle stop
//                         vehicles (VehicleBuilder)
//     AirstrikePoint 1 .. the planes' source per stop
//     Geometry            the cover walls and crates, a GeometryBox each, tagged by surface
// The level's enemy template stays the stand-in enemy until the scene assigns another. Activating
// the object starts the level; the controller does that for the level of the stored index.
LevelsHandler* BuildLevelObject(const LevelDef& level, const std::string& name, Transform* parent = nullptr,
                                const DummyTargetDef& targets = DummyTargetDef());

}  // namespace gv
