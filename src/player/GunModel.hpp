#pragma once

#include <string>

#include "platform/graphics/ModelPart.hpp"
#include "platform/math/Math.hpp"
#include "player/WeaponType.hpp"

namespace gv {

struct WeaponDef;
struct WeaponCatalogue;

// What a gun looks like, as parts in its own frame (metres; origin at the right hand on the grip,
// +Z along the barrel, +Y up). Each weapon's shape is its content's (content/weapons/); the
// soldier holds it, the arsenal's showcase turns it and its pictures are drawn from it, so a
// weapon looks the same in the hands, on the rack and on every notice.
struct GunModel {
  static constexpr Color kMetal{0.12f, 0.12f, 0.13f, 1};

  // Width, height and length of the body of each kind of gun (metres): the carried guns' boxes,
  // and where a launcher's rocket head sits.
  static Vector3 BodySize(WeaponType type);
  // The weapon's shape; a weapon whose content gives none is its kind's body with a grip.
  static ModelParts Parts(const WeaponDef& weapon);
  // The shape of the catalogue's gun named `weaponName` (the launcher too), or null.
  static const ModelParts* Find(const WeaponCatalogue& catalogue, const std::string& weaponName);
};

}  // namespace gv
