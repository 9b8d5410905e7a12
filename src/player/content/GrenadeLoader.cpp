/*
 * Turns the grenade JSON into a GrenadeDef, from a file or from text. Read bounds each number and
 * each layer by itself, and Check then looks for repeats across the layer list. Both entry points
 * share the two functions and so accept the same content.
 */
#include "player/content/GrenadeLoader.hpp"

#include <set>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr FloatRange kGravity{-100, -0.1};  // metres per second squared: it must pull down
constexpr FloatRange kSeconds{0.1, 60};
constexpr FloatRange kRadius{0.1, 50};      // metres
constexpr FloatRange kForce{0, 10000};
constexpr FloatRange kOffset{-5, 5};        // metres from the soldier's feet
constexpr FloatRange kBodyRadius{0.01, 0.5};  // metres
constexpr FloatRange kMass{0.01, 100};      // kilograms
constexpr FloatRange kDrag{0, 100};         // per second
// There are 32 layer numbers, so a list without repeats always fits the upper bound, and the lower
// bound refuses a grenade that no layer could set off.
constexpr CountRange kLayers{1, 32};
constexpr IntRange kLayer{0, 31};

// Both drags may be left out; drag then stays 0, the value the throw's arc is aimed for.
void ReadBody(ObjectReader& r, GrenadeDef::Body& body) {
  r.Float("radius", body.radius, kBodyRadius, Need::Required);
  r.Float("mass", body.mass, kMass, Need::Required);
  r.Float("drag", body.drag, kDrag);
  r.Float("angularDrag", body.angularDrag, kDrag);
}

// The throw points, blast radius, body and layers must be authored, so their defaults in
// GrenadeDef never stand in for a forgotten key.
void Read(ObjectReader& root, GrenadeDef& def) {
  root.Float("gravity", def.gravity, kGravity);
  root.Float("maxLifetime", def.maxLifetime, kSeconds);
  root.Float("explosionRadius", def.explosionRadius, kRadius, Need::Required);
  root.Float("explosionForce", def.explosionForce, kForce);
  root.Vector("leftHandThrowPoint", def.leftHandThrowPoint, kOffset, Need::Required);
  root.Vector("rightHandThrowPoint", def.rightHandThrowPoint, kOffset, Need::Required);
  root.Object("grenade", def.grenade, ReadBody, Need::Required);
  root.Ints("DamageLayers", def.DamageLayers, kLayers, kLayer, Need::Required);
}

void Check(const GrenadeDef& def, ContentContext& context) {
  std::set<int> seen;
  // Every repeat after the first is reported at its own index: 0, 10, 0 gives one error, at index
  // 2.
  for (size_t i = 0; i < def.DamageLayers.size(); ++i)
    if (!seen.insert(def.DamageLayers[i]).second)
      context.Report(PointerToIndex("/DamageLayers", i), Cat("the layer ", def.DamageLayers[i], " is listed twice"));
}

}  // namespace

ContentResult<GrenadeDef> GrenadeLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<GrenadeDef>(file, kVersion, Read, Check);
}

ContentResult<GrenadeDef> GrenadeLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<GrenadeDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
