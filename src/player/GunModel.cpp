/*
 * Chooses the parts a gun is drawn from: the shape in its content, or two plain boxes sized by
 * weapon type. Parts falls back to the boxes, while Find returns null for a gun without a shape.
 */
#include "player/GunModel.hpp"

#include "player/content/WeaponCatalogue.hpp"

namespace gv {

Vector3 GunModel::BodySize(WeaponType type) {
  switch (type) {
    case WeaponType::Shotgun: return {0.06f, 0.09f, 0.95f};
    case WeaponType::RPG: return {0.14f, 0.14f, 1.1f};
    default: return {0.06f, 0.1f, 0.8f};
  }
}

ModelParts GunModel::Parts(const WeaponDef& weapon) {
  if (!weapon.shape.empty()) return weapon.shape;
  const Vector3 body = BodySize(weapon.currentWeaponType);
  // A third of the body lies behind the hand, as the soldier holds it.
  return {{"Body", ModelPart::Form::Box, {0, 0, body.z * 0.31f}, body, 0, kMetal},
          {"Grip", ModelPart::Form::Box, {0, -0.1f, 0.1f}, {0.05f, 0.16f, 0.07f}, 0, kMetal}};
}

const ModelParts* GunModel::Find(const WeaponCatalogue& catalogue, const std::string& weaponName) {
  // The first gun with the name decides: if its shape is empty the search ends with null. The
  // result points into the catalogue, so it must not outlive it.
  for (const auto* family : {&catalogue.rifles, &catalogue.shotguns})
    for (const WeaponCatalogue::Entry& e : *family)
      if (e.weapon.currentWeaponName == weaponName) return e.weapon.shape.empty() ? nullptr : &e.weapon.shape;
  if (catalogue.launcher.currentWeaponName == weaponName && !catalogue.launcher.shape.empty())
    return &catalogue.launcher.shape;
  return nullptr;
}

}  // namespace gv
