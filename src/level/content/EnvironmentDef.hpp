#pragma once

#include <string>
#include <vector>

#include "level/content/BoxDef.hpp"
#include "level/content/LightDef.hpp"
#include "level/content/PropsDef.hpp"
#include "level/content/TrafficRouteDef.hpp"
#include "level/content/WorldEffectsDef.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// One environment scene (content/environments/<SceneName>.json): the static world the levels of
// its band are played in. Props are decoration nothing spawns from.
struct EnvironmentDef {
  std::string name;  // the scene name; equal to the file's name
  Color skyColor = Color(0.55f, 0.7f, 0.9f, 1);
  Color ambientColor = Color(0.4f, 0.4f, 0.4f, 1);
  BoxDef ground;
  std::vector<BoxDef> walls;
  std::vector<BoxDef> crates;
  std::vector<BoxDef> buildings;
  std::vector<BoxDef> props;
  std::vector<LightDef> lights;
  std::vector<PropPlacementDef> breakables;  // props that break or explode when shot
  std::vector<TrafficRouteDef> traffic;      // background vehicles beyond the corridor
  // The device-tier adjusters: the materials the boxes are drawn with, the boxes whose material
  // follows the machine, and the lights (indices into `lights`) whose shadows go on the weaker
  // machines.
  std::vector<MaterialDef> materials;
  std::vector<MaterialSwitcherDef> materialSwitchers;
  std::vector<int> realtimeLightHandler;
};

}  // namespace gv
