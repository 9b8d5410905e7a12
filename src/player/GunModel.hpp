#pragma once

#include <vector>

#include "platform/math/Math.hpp"
#include "player/WeaponType.hpp"

namespace gv {

struct WeaponDef;

// What a gun looks like, as boxes in its own frame (metres; origin at the right hand's grip, +Z
// along the barrel, +Y up). The level's soldier figure draws the body and the grip (the first two
// parts) in his hands; the arsenal's showcase and its pictures draw every part, so a weapon looks
// the same in the hands and on the rack.
struct GunModel {
  struct Part {
    const char* name;
    Vector3 center;  // metres, gun frame
    Vector3 size;    // metres
    Color color;
  };

  static constexpr Color kMetal{0.12f, 0.12f, 0.13f, 1};

  // Width, height and length of the body of each kind of gun (metres).
  static Vector3 BodySize(WeaponType type);
  // The grip under the body, where the hand holds it.
  static Part Grip();
  // Every part of a weapon of the catalogues: the body and the grip first, then the details its
  // kind and its values give it (a longer magazine for more rounds, a longer barrel for a slower,
  // harder-hitting gun). `variant` (its catalogue index) picks the furniture's colour.
  static std::vector<Part> Parts(const WeaponDef& weapon, int variant);
};

}  // namespace gv
