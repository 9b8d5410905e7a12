/*
 * Reads the prop content into a PropsDef in two steps: the readers fill the fields and hold them
 * to their ranges, then Check looks at what one field alone can't show, such as a repeated tag or
 * kind, or an effect tag without a pool. Load and Parse share both steps, so a file and a text
 * meet the same rules. Props placed in an environment are read apart by ReadPlacement, and
 * CheckPlacements compares them with the templates once both are at hand.
 */
#include "level/content/PropsLoader.hpp"

#include <cmath>
#include <set>
#include <span>

#include "level/content/SharedReaders.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Works both ways: the readers turn a name into a kind with it, and PropKindName turns a kind back
// into its name for error texts. A new PropKind needs a row here, or no file can name it and its
// errors print "?".
constexpr EnumName<PropKind> kKinds[] = {
    {"Barrel", PropKind::Barrel}, {"GasCan", PropKind::GasCan},       {"Generator", PropKind::Generator},
    {"Vase", PropKind::Vase},     {"WoodenBox", PropKind::WoodenBox}, {"OilBarrel", PropKind::OilBarrel}};

constexpr EnumName<AddDestructionForce::Direction> kDirections[] = {
    {"Forward", AddDestructionForce::Direction::Forward}, {"Backward", AddDestructionForce::Direction::Backward},
    {"Left", AddDestructionForce::Direction::Left},       {"Right", AddDestructionForce::Direction::Right},
    {"Random", AddDestructionForce::Direction::Random},   {"Up", AddDestructionForce::Direction::Up}};

constexpr CountRange kPools{0, 16};
// With six kinds and one template for each, Check lets at most 6 through, whatever the 16 here
// allows.
constexpr CountRange kTemplates{1, 16};
constexpr IntRange kPoolSize{1, 64};
constexpr IntRange kHealth{1, 100000};
constexpr FloatRange kLifetime{0.05, 30};  // seconds
constexpr FloatRange kSize{0.05, 4};       // metres: a prop, not a building
constexpr FloatRange kPieces{1, 4};
constexpr FloatRange kForce{0, 100000};
constexpr FloatRange kRadius{0, 50};       // metres
constexpr FloatRange kLift{0, 100};
constexpr FloatRange kDelay{0, 30};        // seconds
constexpr size_t kMaxName = SharedReaders::kMaxNameBytes;

// Picks the kinds whose pieces must be whole numbers; on the other three Check lets a fraction
// pass.
bool Shatters(PropKind kind) {
  return kind == PropKind::Vase || kind == PropKind::WoodenBox || kind == PropKind::OilBarrel;
}

void ReadPool(ObjectReader& r, PropPoolDef& p) {
  r.Text("tag", p.tag, kMaxName, Need::Required);
  r.Text("effect", p.effect, kMaxName, Need::Required);
  r.Int("size", p.size, kPoolSize);
  r.Float("lifetime", p.lifetime, kLifetime);
  r.Bool("loop", p.loop);
}

// The fields are read whatever the kind, and the defaults don't follow the kind either: an
// OilBarrel that leaves out explosionForce keeps the general 50, so its 500 has to be written in
// the file.
void ReadTemplate(ObjectReader& r, PropTemplateDef& t) {
  r.Enum("kind", t.kind, std::span<const EnumName<PropKind>>(kKinds), Need::Required);
  r.Vector("size", t.size, kSize, Need::Required);
  r.Text("surface", t.surface, kMaxName);
  r.Int("maxHealth", t.maxHealth, kHealth);
  r.Text("effectTag", t.effectTag, kMaxName);
  r.Float("fireDuration", t.fireDuration, kLifetime);
  r.Vector("pieces", t.pieces, kPieces);
  r.Float("explosionForce", t.explosionForce, kForce);
  r.Float("explosionRadius", t.explosionRadius, kRadius);
  r.Float("upwardModifier", t.upwardModifier, kLift);
  r.Float("explosionDelay", t.explosionDelay, kDelay);
}

void Read(ObjectReader& root, PropsDef& def) {
  root.Objects("pools", def.pools, kPools, ReadPool);
  root.Objects("templates", def.templates, kTemplates, ReadTemplate, Need::Required);
}

void Check(const PropsDef& def, ContentContext& context) {
  std::set<std::string> tags;
  // The first pool with a tag goes in and each later one is reported: Fire, Sparks, Fire gives one
  // error, on index 2. The set has to be full before the templates below look their tags up in it.
  for (size_t i = 0; i < def.pools.size(); ++i)
    if (!tags.insert(def.pools[i].tag).second)
      context.Report(PointerToKey(PointerToIndex("/pools", i), "tag"), Cat("the pool \"", def.pools[i].tag, "\" is named twice"));
  std::set<PropKind> kinds;
  for (size_t i = 0; i < def.templates.size(); ++i) {
    const PropTemplateDef& t = def.templates[i];
    const std::string at = PointerToIndex("/templates", i);
    if (!kinds.insert(t.kind).second)
      context.Report(PointerToKey(at, "kind"), Cat("a second template of kind ", PropKindName(t.kind)));
    if (!t.effectTag.empty() && !tags.count(t.effectTag))
      context.Report(PointerToKey(at, "effectTag"), Cat("no pool \"", t.effectTag, "\" in /pools"));
    // The range kPieces lets fractions through: 2.5 lies within 1..4, but its floor is 2, so it is
    // refused here.
    const Vector3& p = t.pieces;
    if (Shatters(t.kind) && (p.x != std::floor(p.x) || p.y != std::floor(p.y) || p.z != std::floor(p.z)))
      context.Report(PointerToKey(at, "pieces"), "expected a whole number of pieces along each axis");
  }
}

}  // namespace

const char* PropKindName(PropKind kind) {
  for (const auto& k : kKinds)
    if (k.value == kind) return k.name.data();
  return "?";
}

// The pointer leads into templates, so it holds only while that vector is neither changed nor
// destroyed. Null means the kind has no template.
const PropTemplateDef* PropsDef::Find(PropKind kind) const {
  for (const PropTemplateDef& t : templates)
    if (t.kind == kind) return &t;
  return nullptr;
}

ContentResult<PropsDef> PropsLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<PropsDef>(file, kVersion, Read, Check);
}

ContentResult<PropsDef> PropsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<PropsDef>(text, std::move(file), kVersion, Read, Check);
}

void PropsLoader::ReadPlacement(ObjectReader& r, PropPlacementDef& out) {
  r.Enum("kind", out.kind, std::span<const EnumName<PropKind>>(kKinds), Need::Required);
  r.Text("name", out.name, kMaxName);
  r.Vector("position", out.position, SharedReaders::kCoordinate, Need::Required);
  r.Float("yaw", out.yaw, SharedReaders::kAngle);
  // A push that is written must give all three values, so none of them falls back to
  // DebrisForceDef's numbers unnoticed.
  out.hasDebrisForce = r.Object("debrisForce", out.debrisForce, [](ObjectReader& f, DebrisForceDef& d) {
    f.Enum("forceDirection", d.forceDirection, std::span<const EnumName<AddDestructionForce::Direction>>(kDirections),
           Need::Required);
    f.Float("forceStrength", d.forceStrength, kForce, Need::Required);
    f.Float("upwardModifier", d.upwardModifier, kForce, Need::Required);
  });
}

ContentErrors PropsLoader::CheckPlacements(const PropsDef& props, const std::vector<PropPlacementDef>& placements,
                                           const std::string& environmentFile) {
  ContentErrors errors;
  // The index becomes part of the error's pointer, so placements must be the whole breakables list
  // in file order. One placement can add both errors.
  for (size_t i = 0; i < placements.size(); ++i) {
    if (!props.Find(placements[i].kind))
      errors.push_back({environmentFile, PointerToKey(PointerToIndex("/breakables", i), "kind"),
                        Cat("no template of kind ", PropKindName(placements[i].kind), " in ", kRelativePath)});
    // Only the oil barrel's pieces appear at a moment of their own; the others are there from the start.
    if (placements[i].hasDebrisForce && placements[i].kind != PropKind::OilBarrel)
      errors.push_back({environmentFile, PointerToKey(PointerToIndex("/breakables", i), "debrisForce"),
                        Cat("expected only on an OilBarrel, got it on a ", PropKindName(placements[i].kind))});
  }
  return errors;
}

}  // namespace gv
