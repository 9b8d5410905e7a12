#pragma once

#include <span>

#include "level/content/BoxDef.hpp"
#include "player/content/Cover.hpp"
#include "player/content/LastCutSceneType.hpp"
#include "level/content/LightDef.hpp"
#include "level/content/PlacementDef.hpp"
#include "platform/content/ObjectReader.hpp"

namespace gv {

// Readers and limits shared by the level, environment and gameplay files.
struct SharedReaders {
  // The playable world is a few hundred metres across; anything beyond this is a typo.
  static constexpr FloatRange kCoordinate{-5000, 5000};  // metres
  static constexpr FloatRange kAngle{-360, 360};         // degrees
  static constexpr FloatRange kBoxSize{0.01, 2000};      // metres
  static constexpr size_t kMaxNameBytes = 64;

  static std::span<const EnumName<Cover>> CoverNames();
  static std::span<const EnumName<LastCutSceneType>> LastCutSceneTypeNames();
  static std::span<const EnumName<LightDef::Type>> LightTypeNames();
  static std::span<const EnumName<LightDef::Shadows>> LightShadowNames();

  // {"position": [x, y, z], "rotation": [x, y, z]}; position required.
  static void ReadPlacement(ObjectReader& r, PlacementDef& out);
  // {"name", "position", "size", "rotation", "surface"}; position and size required.
  static void ReadBox(ObjectReader& r, BoxDef& out);
};

}  // namespace gv
