#pragma once

#include <string>

#include "level/content/LevelDef.hpp"

namespace gv {

class LevelsHandler;
class Transform;

// Builds the level object of one level slot from its content, inactive, under `parent`:
//   <name>                LevelsHandler
//     Route               PathCreator, with "Waypoint 1" .. children
//     CoverPoint 1 ..     CoverPoint each; its authored opponents (tutorial targets, and at a
//                         vehicle stop the vehicles, VehicleBuilder) are inactive children of
//                         the level object, listed in the stop's Enemies
//     AirstrikePoint 1 .. the planes' source per stop
//     Geometry            the cover walls and crates, a GeometryBox each, tagged by surface
// The level's enemy template stays the stand-in enemy until the scene assigns another. Activating
// the object starts the level; the controller does that for the level of the stored index.
LevelsHandler* BuildLevelObject(const LevelDef& level, const std::string& name, Transform* parent = nullptr);

}  // namespace gv
