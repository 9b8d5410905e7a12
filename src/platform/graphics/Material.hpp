#pragma once

#include <string>

#include "platform/math/Color.hpp"

namespace gv {

// A surface look as data: a window's renderer reads the name and colour later; headless runs
// only hand materials around (the device-tier switchers swap them on weaker machines).
struct Material {
  std::string name;
  Color color = Color::white;
};

}  // namespace gv
