#pragma once

#include <string>

#include "platform/math/Math.hpp"

namespace gv {

// A solid box of static geometry: ground, walls, crates, buildings, props, cover walls.
struct BoxDef {
  std::string name;                  // the object's name, for error messages
  Vector3 position;                  // centre, metres
  Vector3 size = Vector3(1, 1, 1);   // full extents along the box's own axes, metres
  Vector3 rotation;                  // Euler degrees, applied Z then X then Y
  std::string surface = "Concrete";  // the object tag shots read: "Concrete" or "Metal"
};

}  // namespace gv
