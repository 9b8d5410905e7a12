#pragma once

#include <string>

#include "platform/math/Vector2.hpp"

namespace gv {

class Image;

// How one weapon's icon sits where it is shown: its HUD slot, the weapon-unlocked notice.
struct WeaponIconSettings {
  std::string weaponName;
  std::string iconSprite;  // a name of the sprite registry
  Vector2 position;        // anchored position, reference units
  Vector2 size;            // reference units
  float rotation = 0;      // degrees about the screen axis, counter-clockwise

  // Sizes the image to its sprite, then places, sizes and turns it as set, keeping the sprite's shape.
  void ApplyTo(Image& image) const;
};

}  // namespace gv
