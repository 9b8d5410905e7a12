#pragma once

#include <string>

#include "platform/math/Color.hpp"

namespace gv {

// A surface look as data: a window's renderer reads the name and colour later; headless runs
// only hand materials around (the device-tier switchers swap them on weaker machines).
struct Material {
  std::string name;
  Color color = Color::white;
  // The surface pattern a window draws it with ("Concrete", "Metal", "Sand"); "Plain" or an
  // unknown name: none, the cheapest to draw.
  std::string look = "Plain";
};

}  // namespace gv
