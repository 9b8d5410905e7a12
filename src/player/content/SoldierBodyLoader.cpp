#include "player/content/SoldierBodyLoader.hpp"

#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

// A person: a few centimetres to a metre wide, half a metre to three metres tall.
constexpr FloatRange kRadius{0.05, 1};       // metres
constexpr FloatRange kHeight{0.5, 3};        // metres
constexpr FloatRange kChest{0.1, 3};         // metres above the feet
constexpr FloatRange kAimOffset{-3, 3};      // metres from an enemy's feet, each axis

}  // namespace

void SoldierBodyLoader::Read(ObjectReader& root, SoldierBodyDef& body) {
  root.Float("capsuleRadius", body.capsuleRadius, kRadius, Need::Required);
  root.Float("capsuleHeight", body.capsuleHeight, kHeight, Need::Required);
  root.Float("chestHeight", body.chestHeight, kChest, Need::Required);
  root.Vector("OffsetManager", body.OffsetManager, kAimOffset, Need::Required);
}

// A capsule's height includes its two half-spheres, and a chest above the head would let the
// enemies hit him over any cover.
void SoldierBodyLoader::Check(const SoldierBodyDef& body, ContentContext& context) {
  if (body.capsuleHeight < 2 * body.capsuleRadius)
    context.Report("/capsuleHeight", Cat("expected at least twice capsuleRadius (", 2 * body.capsuleRadius,
                                         "), got ", body.capsuleHeight));
  if (body.chestHeight > body.capsuleHeight)
    context.Report("/chestHeight",
                   Cat("expected at most capsuleHeight (", body.capsuleHeight, "), got ", body.chestHeight));
}

ContentResult<SoldierBodyDef> SoldierBodyLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<SoldierBodyDef>(file, kVersion, Read, Check);
}

ContentResult<SoldierBodyDef> SoldierBodyLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<SoldierBodyDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
