#pragma once

#include <string>

#include "platform/math/Vector2.hpp"

namespace gv {

// How one weapon's icon sits in its HUD slot.
struct WeaponIconSettings {
  std::string weaponName;
  std::string iconSprite;  // a name of the sprite registry
  Vector2 position;        // anchored position, reference units
  Vector2 size;            // reference units
  float rotation = 0;      // degrees about the screen axis, counter-clockwise
};

}  // namespace gv
