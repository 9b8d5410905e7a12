#pragma once

#include "platform/math/Math.hpp"

namespace gv {

// content/player/soldier.json: the soldier's size and the aim heights of the fight: where the
// enemies' guns aim on him, and where his crosshair's pull aims on an enemy.
struct SoldierBodyDef {
  float capsuleRadius = 0.35f;  // metres
  float capsuleHeight = 1.8f;   // metres, feet to head; the camera data's heights start at his feet
  // Metres above his feet: the point the enemies aim at rides on him at the height of his chest as
  // he peeks out to aim, so a low cover shields it while he sits behind it.
  float chestHeight = 1.3f;
  // Added to an enemy's position (his feet): the point the crosshair is drawn onto, his chest.
  Vector3 OffsetManager{0, 1.3f, 0};
};

}  // namespace gv
