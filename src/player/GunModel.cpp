#include "player/GunModel.hpp"

#include <algorithm>

#include "player/content/WeaponDef.hpp"

namespace gv {
namespace {

// Stocks and fore-ends: black polymer, walnut, olive, tan, grey.
constexpr Color kFurniture[] = {{0.2f, 0.2f, 0.21f, 1},
                                {0.42f, 0.24f, 0.12f, 1},
                                {0.3f, 0.34f, 0.2f, 1},
                                {0.62f, 0.52f, 0.36f, 1},
                                {0.36f, 0.37f, 0.4f, 1}};

Color Furniture(int variant) {
  constexpr int count = static_cast<int>(std::size(kFurniture));
  return kFurniture[((variant % count) + count) % count];
}

}  // namespace

Vector3 GunModel::BodySize(WeaponType type) {
  switch (type) {
    case WeaponType::Shotgun: return {0.06f, 0.09f, 0.95f};
    case WeaponType::RPG: return {0.14f, 0.14f, 1.1f};
    default: return {0.06f, 0.1f, 0.8f};
  }
}

// A third of the body lies behind the hand, as the soldier holds it.
GunModel::Part GunModel::Grip() { return {"Grip", {0, -0.1f, 0.1f}, {0.05f, 0.16f, 0.07f}, kMetal}; }

std::vector<GunModel::Part> GunModel::Parts(const WeaponDef& weapon, int variant) {
  const Vector3 body = BodySize(weapon.currentWeaponType);
  const float front = body.z * 0.81f;  // metres from the grip to the muzzle end of the body
  std::vector<Part> parts = {{"Body", {0, 0, body.z * 0.31f}, body, kMetal}, Grip()};
  const Color wood = Furniture(variant);
  // A slow gun is a heavy one: its barrel reaches further (0.1 m for the fastest, 0.3 m at 1.5 s).
  const float barrel = std::clamp(0.1f + weapon.fireRate * 0.14f, 0.1f, 0.3f);
  parts.push_back({"Barrel", {0, 0.015f, front + barrel * 0.5f}, {0.028f, 0.028f, barrel}, kMetal});
  parts.push_back({"Stock", {0, -0.04f, -0.22f}, {0.05f, 0.13f, 0.26f}, wood});
  if (weapon.currentWeaponType == WeaponType::Shotgun) {
    parts.push_back({"Pump", {0, -0.075f, front - 0.18f}, {0.065f, 0.055f, 0.24f}, wood});
    if (weapon.maxAmmo <= 2) parts.push_back({"SecondBarrel", {0, 0.06f, body.z * 0.31f}, {0.05f, 0.04f, body.z}, kMetal});
  } else {
    // 0.1 m for a short magazine, up to 0.26 m for a drum of 50.
    const float magazine = std::clamp(0.08f + weapon.maxAmmo * 0.0036f, 0.1f, 0.26f);
    parts.push_back({"Magazine", {0, -0.05f - magazine * 0.5f, 0.3f}, {0.04f, magazine, 0.08f}, kMetal});
    parts.push_back({"Sight", {0, 0.075f, 0.25f}, {0.025f, 0.05f, 0.12f}, kMetal});
    parts.push_back({"Handguard", {0, -0.005f, body.z * 0.62f}, {0.07f, 0.08f, 0.22f}, wood});
  }
  return parts;
}

}  // namespace gv
