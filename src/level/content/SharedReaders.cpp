/*
 * Holds the name tables and the two object readers that several content files have in common, so a
 * cover, cutscene, light or surface is spelled and limited the same way in each. The accessors
 * lend spans over the tables here, which live as long as the program, so callers may keep them
 * without copying.
 */
#include "level/content/SharedReaders.hpp"

#include <string_view>

namespace gv {
namespace {

constexpr EnumName<Cover> kCoverNames[] = {
    {"RightSitting", Cover::RightSitting},
    {"LeftSitting", Cover::LeftSitting},
    {"RightStanding", Cover::RightStanding},
    {"LeftStanding", Cover::LeftStanding},
    {"None", Cover::None},
    {"hasLastCutscene", Cover::hasLastCutscene},
};

constexpr EnumName<LastCutSceneType> kLastCutSceneTypeNames[] = {
    {"None", LastCutSceneType::None},
    {"OpenChestBox", LastCutSceneType::OpenChestBox},
    {"TowerBlast", LastCutSceneType::TowerBlast},
    {"TakePapers", LastCutSceneType::TakePapers},
    {"BuildingBlast", LastCutSceneType::BuildingBlast},
    {"FreePresident", LastCutSceneType::FreePresident},
    {"FreeHostages", LastCutSceneType::FreeHostages},
    {"DestroyTrainCargo", LastCutSceneType::DestroyTrainCargo},
};

constexpr EnumName<LightDef::Type> kLightTypeNames[] = {
    {"Directional", LightDef::Type::Directional},
    {"Point", LightDef::Type::Point},
};

constexpr EnumName<LightDef::Shadows> kLightShadowNames[] = {
    {"None", LightDef::Shadows::None},
    {"Hard", LightDef::Shadows::Hard},
    {"Soft", LightDef::Shadows::Soft},
};

// Name and value are the same text because a surface is stored as a string, not an enum: the table
// only limits which words are accepted. A new surface needs both halves alike.
constexpr EnumName<std::string_view> kSurfaceNames[] = {
    {"Concrete", "Concrete"},
    {"Metal", "Metal"},
};

}  // namespace

std::span<const EnumName<Cover>> SharedReaders::CoverNames() { return kCoverNames; }

std::span<const EnumName<LastCutSceneType>> SharedReaders::LastCutSceneTypeNames() {
  return kLastCutSceneTypeNames;
}

std::span<const EnumName<LightDef::Type>> SharedReaders::LightTypeNames() { return kLightTypeNames; }
std::span<const EnumName<LightDef::Shadows>> SharedReaders::LightShadowNames() { return kLightShadowNames; }

void SharedReaders::ReadPlacement(ObjectReader& r, PlacementDef& out) {
  r.Vector("position", out.position, kCoordinate, Need::Required);
  r.Vector("rotation", out.rotation, kAngle);
}

void SharedReaders::ReadBox(ObjectReader& r, BoxDef& out) {
  r.Text("name", out.name, kMaxNameBytes);
  r.Vector("position", out.position, kCoordinate, Need::Required);
  r.Vector("size", out.size, kBoxSize, Need::Required);
  r.Vector("rotation", out.rotation, kAngle);
  // The surface becomes the object's tag, which picks the impact effect of a shot.
  std::string_view surface = out.surface;
  // Before a name matches, surface still views out.surface's own characters, so the copy is made
  // only on success, when it views a literal of the table.
  if (r.Enum("surface", surface, std::span<const EnumName<std::string_view>>(kSurfaceNames))) {
    out.surface = surface;
  }
}

}  // namespace gv
