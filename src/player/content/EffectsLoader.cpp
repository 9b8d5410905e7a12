/*
 * Turns the effects JSON into an EffectsDef, from a file or from text, and refuses a list whose
 * names clash or lack one the game needs. Both entry points pass the same Read and Check, so a
 * rule added to either holds for both. Read bounds each value by itself; Check handles what only
 * the whole list can show.
 */
#include "player/content/EffectsLoader.hpp"

#include <set>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
// Shared by the bullet pool and each effect's instance count; 0 is accepted for both.
constexpr IntRange kPoolSize{0, 500};
constexpr CountRange kEffects{1, 64};
constexpr FloatRange kSpeed{0.1, 1000};      // metres per second
constexpr FloatRange kScatter{0, 1};         // share of the unit direction
constexpr FloatRange kSeconds{0.01, 60};
constexpr FloatRange kRadius{0, 50};         // metres
constexpr const char* kNeededNames[] = {"Blood", "Concrete", "Metal", "Explosion"};

// A key without Need::Required may be absent and then keeps the default set in EffectsDef, so
// changing a default there changes what such a file means.
void Read(ObjectReader& root, EffectsDef& def) {
  root.Int("poolSize", def.poolSize, kPoolSize, Need::Required);
  root.Float("bulletSpeed", def.bulletSpeed, kSpeed, Need::Required);
  root.Float("rocketSpeed", def.rocketSpeed, kSpeed, Need::Required);
  root.Float("scatterRange", def.scatterRange, kScatter);
  root.Float("projectileLifetime", def.projectileLifetime, kSeconds);
  root.Float("Effectduration", def.Effectduration, kSeconds);
  root.Float("blastRadius", def.blastRadius, kRadius);
  root.Float("blastLifetime", def.blastLifetime, kSeconds);
  root.Objects("effects", def.effects, kEffects, [](ObjectReader& r, EffectsDef::Effect& effect) {
    r.Text("effectName", effect.effectName, kMaxNameBytes, Need::Required);
    r.Int("size", effect.size, kPoolSize, Need::Required);
    r.Float("lifetime", effect.lifetime, kSeconds);
  }, Need::Required);
}

// Names are compared exactly, so "blood" neither clashes with "Blood" nor stands in for it.
void Check(const EffectsDef& def, ContentContext& context) {
  std::set<std::string> seen;
  for (size_t i = 0; i < def.effects.size(); ++i) {
    const std::string& name = def.effects[i].effectName;
    // The later entry is the one reported: with Blood, Metal, Blood the error points at index 2.
    if (!seen.insert(name).second)
      context.Report(PointerToKey(PointerToIndex("/effects", i), "effectName"),
                     Cat("the effect \"", name, "\" is listed twice"));
  }
  // Each missing name gets its own report, so one load lists them all.
  for (const char* needed : kNeededNames)
    if (!seen.contains(needed)) context.Report("/effects", Cat("expected an effect named \"", needed, "\""));
}

}  // namespace

ContentResult<EffectsDef> EffectsLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<EffectsDef>(file, kVersion, Read, Check);
}

ContentResult<EffectsDef> EffectsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<EffectsDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
