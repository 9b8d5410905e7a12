#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.hpp"

namespace gv {

// A material an environment's boxes may be drawn with: a surface pattern ("Concrete", "Metal",
// "Sand", or "Plain", the cheap one without a pattern) in a colour.
struct MaterialDef {
  std::string name;  // what the switchers name it by; unique in its file
  std::string look = "Plain";
  Color color = Color(1, 1, 1, 1);
};

// A MaterialSwitcher on the environment box named `object`: one slot of its renderer takes
// `lowEndMaterial` on a weaker machine and `highEndMaterial` on the others.
struct MaterialSwitcherDef {
  std::string object;
  std::string highEndMaterial;
  std::string lowEndMaterial;
  int materialIndexToReplace = 0;
};

}  // namespace gv
