/*
 * Turns the enemy's JSON, its animator controller and its voices into one EnemyContent, or into a
 * list of errors that name the file and the place in it. The Read functions fill the structs field
 * by field and hold each value to a range; Check then applies the rules that span several fields.
 * Load runs both on the enemy file, compares the result with the controller and the voices, and
 * attaches those two last, once nothing is wrong. Parse does the enemy text alone.
 */
#include "enemies/content/EnemyContentLoader.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "enemies/AllAnimationStrings.hpp"
#include "enemies/content/EnemyVoicesLoader.hpp"
#include "platform/anim/AnimatorControllerLoader.hpp"
#include "sounds/GameClips.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr CountRange kParts{1, 32};
constexpr CountRange kWeapons{1, 8};
constexpr CountRange kVariants{1, 8};
// An empty list is allowed here and gives a mask of 0; Check refuses that for the grenade.
constexpr CountRange kLayerList{0, 32};
// 31 is the highest bit of a uint32_t mask, so the shift in ReadLayers stays defined for each
// accepted layer.
constexpr IntRange kLayer{0, 31};
// Also bounds a weapon's firePoint, which is measured from the weapon object instead of the feet.
constexpr FloatRange kOffset{-5, 5};    // metres from the enemy's feet
// The lower bound keeps collider, gear and agent sizes above zero.
constexpr FloatRange kExtent{0.01, 3};  // metres
constexpr FloatRange kDamage{0, 1000};  // health points
constexpr FloatRange kAngle{0, 180};    // degrees
constexpr FloatRange kSpeed{0, 100};    // metres per second
constexpr FloatRange kSeconds{0, 60};
constexpr FloatRange kMass{0.1, 500};  // kilograms
constexpr FloatRange kDrag{0, 100};
constexpr FloatRange kForce{0, 100};  // newton seconds
// Wide on purpose: a fire rate of 0 or below is refused by the check with its own reason.
constexpr FloatRange kFireRate{-1000, 100};  // shots per second
constexpr IntRange kMagazine{1, 999};
constexpr IntRange kBulletDamage{0, 1000};
constexpr IntRange kPellets{1, 32};
constexpr IntRange kVoices{1, 16};
constexpr IntRange kPool{1, 500};
constexpr IntRange kAnimLayer{0, 31};

// Besides parsing, this table gives ZoneName its texts and CheckParts the size of its counter
// array. That array is indexed by the enum's value, so the values must run from 0 without gaps and
// a new zone needs a row here.
constexpr EnumName<HitLocation> kZones[] = {
    {"Head", HitLocation::Head},
    {"Body", HitLocation::Body},
    {"RightArm", HitLocation::RightArm},
    {"LeftArm", HitLocation::LeftArm},
    {"RightForearm", HitLocation::RightForearm},
    {"LeftForearm", HitLocation::LeftForearm},
    {"RightUpperLeg", HitLocation::RightUpperLeg},
    {"LeftUpperLeg", HitLocation::LeftUpperLeg},
    {"RightLowerLeg", HitLocation::RightLowerLeg},
    {"LeftLowerLeg", HitLocation::LeftLowerLeg},
};

// A new kind also needs the upper bound of the list and the message in ReadKinds changed, since
// both spell out the present three.
constexpr EnumName<EnemyWeaponType> kKinds[] = {
    {"EnemyAssaultRifle", EnemyWeaponType::EnemyAssaultRifle},
    {"EnemyShotgun", EnemyWeaponType::EnemyShotgun},
    {"EnemySniper", EnemyWeaponType::EnemySniper},
};

constexpr EnumName<EnemyBodyPartDef::Shape> kShapes[] = {
    {"capsule", EnemyBodyPartDef::Shape::Capsule},
    {"box", EnemyBodyPartDef::Shape::Box},
};

// The weapon sounds of the clip library.
constexpr std::array<const char*, 5> kWeaponClips = {GameClips::kRifleShot, GameClips::kShotgunShot,
                                                     GameClips::kRifleReload, GameClips::kShotgunReload,
                                                     GameClips::kExplosion};

const char* ZoneName(HitLocation zone) {
  // The returned pointer refers to the static table, so a caller may keep it.
  for (const auto& z : kZones)
    if (z.value == zone) return z.name.data();
  return "?";
}

// A list of layer numbers as a mask.
void ReadLayers(ObjectReader& r, std::string_view key, uint32_t& mask) {
  // Read into a local list first: when Ints returns false, the mask keeps the value it had.
  std::vector<int> layers;
  if (!r.Ints(key, layers, kLayerList, kLayer)) return;
  // The list replaces the earlier mask instead of adding to it: layers 0 and 10 give 1 | 1024 =
  // 1025.
  mask = 0;
  for (int layer : layers) mask |= 1u << layer;
}

void ReadClip(ObjectReader& r, std::string_view key, std::string& clip) {
  if (!r.Text(key, clip, kMaxNameBytes, Need::Required)) return;
  // The fire and the reload sound are matched against the same list. An unknown name stays in
  // `clip`; the error reported below is what marks it as refused.
  for (const char* known : kWeaponClips)
    if (clip == known) return;
  r.Error(key, Cat("expected a weapon sound of the clip library, got \"", clip, "\""));
}

void ReadPart(ObjectReader& r, EnemyBodyPartDef& part) {
  r.Text("name", part.name, kMaxNameBytes, Need::Required);
  r.Enum("hitLocation", part.hitLocation, std::span<const EnumName<HitLocation>>(kZones), Need::Required);
  r.Float("RifleBulletMin", part.RifleBulletMin, kDamage, Need::Required);
  r.Float("RifleBulletMax", part.RifleBulletMax, kDamage, Need::Required);
  r.Float("ShotgunBulletMin", part.ShotgunBulletMin, kDamage, Need::Required);
  r.Float("ShotgunBulletMax", part.ShotgunBulletMax, kDamage, Need::Required);
  r.Float("GrenadeDamage", part.GrenadeDamage, kDamage, Need::Required);
  r.Enum("shape", part.shape, std::span<const EnumName<EnemyBodyPartDef::Shape>>(kShapes), Need::Required);
  r.Vector("center", part.center, kOffset, Need::Required);
  // Fields that are not required keep the struct's defaults. The capsule's and the box's measures
  // are read whatever the shape is, so a part may leave out those its shape does not use.
  r.Float("radius", part.radius, kExtent);
  r.Float("height", part.height, kExtent);
  r.Int("direction", part.direction, {0, 2});
  r.Vector("size", part.size, kExtent);
  // Only the text is read here. The named part may stand later in the list, so CheckParts resolves
  // it once all parts are in; an empty name marks a part without a joint.
  r.Text("parent", part.parent, kMaxNameBytes);
  r.Float("swingLimit", part.swingLimit, kAngle);
  r.Float("twistLimit", part.twistLimit, kAngle);
}

void ReadWeapon(ObjectReader& r, EnemyWeaponDef& w) {
  r.Enum("kind", w.kind, std::span<const EnumName<EnemyWeaponType>>(kKinds), Need::Required);
  r.Float("fireRate", w.fireRate, kFireRate, Need::Required);
  r.Int("maxAmmo", w.maxAmmo, kMagazine, Need::Required);
  r.Float("reloadTime", w.reloadTime, kSeconds, Need::Required);
  r.Int("damage", w.damage, kBulletDamage, Need::Required);
  r.Float("bulletSpread", w.bulletSpread, kAngle, Need::Required);
  r.Int("pellets", w.pellets, kPellets);
  r.Float("shootStartDelay", w.shootStartDelay, kSeconds);
  r.Int("shootPoolSize", w.shootPoolSize, kVoices);
  ReadClip(r, "fireSound", w.fireSound);
  ReadClip(r, "reloadSound", w.reloadSound);
  r.Vector("position", w.position, kOffset, Need::Required);
  r.Vector("firePoint", w.firePoint, kOffset, Need::Required);
}

void ReadMaterial(ObjectReader& r, Material& m) {
  r.Text("name", m.name, kMaxNameBytes, Need::Required);
  r.Colour("color", m.color, Need::Required);
}

void ReadPiece(ObjectReader& r, EnemyGearPieceDef& piece) {
  r.Object("material", piece.material, ReadMaterial, Need::Required);
  r.Vector("center", piece.center, kOffset, Need::Required);
  r.Vector("size", piece.size, kExtent);
  r.Float("mass", piece.mass, kMass);
}

void ReadGear(ObjectReader& r, EnemyGearDef& gear) {
  // Body and vest materials are paired by index; each list is read on its own and Check compares
  // their lengths afterwards.
  r.Objects("bodyMaterials", gear.bodyMaterials, kVariants, ReadMaterial, Need::Required);
  r.Objects("vestMaterials", gear.vestMaterials, kVariants, ReadMaterial, Need::Required);
  r.Object("helmet", gear.helmet, ReadPiece, Need::Required);
  r.Object("mask", gear.mask, ReadPiece, Need::Required);
  r.Float("helmetForceMin", gear.helmetForceMin, kForce);
  r.Float("helmetForceMax", gear.helmetForceMax, kForce);
  r.Float("WeaponForceMin", gear.WeaponForceMin, kForce);
  r.Float("WeaponForceMax", gear.WeaponForceMax, kForce);
}

void ReadRagdoll(ObjectReader& r, EnemyRagdollDef& ragdoll) {
  r.Float("totalMass", ragdoll.totalMass, kMass);
  r.Float("drag", ragdoll.drag, kDrag, Need::Required);
  r.Float("angularDrag", ragdoll.angularDrag, kDrag, Need::Required);
  ReadLayers(r, "excludedLayers", ragdoll.excludedLayers);
}

void ReadBullet(ObjectReader& r, EnemyBulletDef& bullet) {
  // The lower bounds keep speed and lifetime above zero, so a bullet always moves and lives for
  // some time.
  r.Float("speed", bullet.speed, {0.1, 1000}, Need::Required);
  r.Float("lifeTime", bullet.lifeTime, {0.1, 60}, Need::Required);
  r.Int("poolSize", bullet.poolSize, kPool, Need::Required);
  // The file lists layer numbers under hitLayers; the struct keeps them as the bits of hitMask.
  ReadLayers(r, "hitLayers", bullet.hitMask);
}

void ReadGrenade(ObjectReader& r, EnemyGrenadeDef& grenade) {
  r.Bool("enabled", grenade.enabled, Need::Required);
  r.Float("radius", grenade.radius, {0.02, 0.5}, Need::Required);
  r.Float("mass", grenade.mass, {0.05, 10}, Need::Required);
  r.Object("material", grenade.material, ReadMaterial, Need::Required);
  r.Float("explosionRadius", grenade.explosionRadius, {0.5, 50}, Need::Required);
  r.Float("explosionDamage", grenade.explosionDamage, kDamage);
  ReadLayers(r, "collisionLayers", grenade.collisionMask);
  r.Float("explosionLifetime", grenade.explosionLifetime, {0.1, 10}, Need::Required);
}

void ReadAgent(ObjectReader& r, EnemyAgentDef& agent) {
  r.Float("radius", agent.radius, kExtent, Need::Required);
  r.Float("height", agent.height, kExtent, Need::Required);
  r.Float("speed", agent.speed, kSpeed, Need::Required);
  // The upper bound of 3600 degrees per second is ten full turns a second.
  r.Float("angularSpeed", agent.angularSpeed, {0, 3600});
  r.Float("acceleration", agent.acceleration, {0.1, 1000}, Need::Required);
  r.Float("stoppingDistance", agent.stoppingDistance, {0, 10}, Need::Required);
}

// Reads the kinds as plain texts and looks each up in kKinds, so that a wrong entry is reported at
// its own index. With "EnemySniper" and "Pistol", the sniper is added and the error points at
// index 1.
void ReadKinds(ObjectReader& r, std::vector<EnemyWeaponType>& kinds) {
  std::vector<std::string> names;
  if (!r.Texts("availableWeapons", names, {1, 3}, kMaxNameBytes, Need::Required)) return;
  for (size_t i = 0; i < names.size(); ++i) {
    const EnumName<EnemyWeaponType>* found = nullptr;
    for (const auto& k : kKinds)
      if (k.name == names[i]) found = &k;
    if (found) {
      // Only recognised entries are added, so the indexes in `kinds` match the file's only when
      // all names were known. CheckWeapons builds its pointers from these indexes.
      kinds.push_back(found->value);
    } else {
      r.context().Report(PointerToIndex(r.PointerTo("availableWeapons"), i),
                         Cat("expected a weapon kind (EnemyAssaultRifle, EnemyShotgun, EnemySniper), got \"",
                             names[i], "\""));
    }
  }
}

void Read(ObjectReader& root, EnemyContent& c) {
  root.Float("maxHealth", c.maxHealth, {1, 100000}, Need::Required);
  root.Int("HitLayerIndex", c.HitLayerIndex, kAnimLayer, Need::Required);
  root.Float("walkSpeed", c.walkSpeed, kSpeed, Need::Required);
  root.Float("runSpeed", c.runSpeed, kSpeed, Need::Required);
  root.Float("rotationSpeed", c.rotationSpeed, {0, 100}, Need::Required);
  // Both signs are in range because the value is used signed; downward gravity is negative.
  root.Float("gravityGrenade", c.gravityGrenade, {-100, 100}, Need::Required);
  root.Vector("headPosition", c.headPosition, kOffset);
  root.Vector("indicatorAnchor", c.indicatorAnchor, kOffset);
  root.Objects("bodyParts", c.bodyParts, kParts, ReadPart, Need::Required);
  root.Object("ragdoll", c.ragdoll, ReadRagdoll, Need::Required);
  root.Objects("weapons", c.weapons, kWeapons, ReadWeapon, Need::Required);
  ReadKinds(root, c.availableWeapons);
  root.Object("gear", c.gear, ReadGear, Need::Required);
  root.Object("bullet", c.bullet, ReadBullet, Need::Required);
  root.Object("grenade", c.grenade, ReadGrenade, Need::Required);
  root.Object("agent", c.agent, ReadAgent, Need::Required);
}

// [SECTION] Rules across fields

// The index of the part named `name`, or -1.
int PartIndex(const EnemyContent& c, const std::string& name) {
  // The first match wins, so two parts sharing a name both resolve to the earlier one. The -1 for
  // an unknown name is what ends the walk in CheckJointTree.
  for (size_t i = 0; i < c.bodyParts.size(); ++i)
    if (c.bodyParts[i].name == name) return static_cast<int>(i);
  return -1;
}

// The joints form one skeleton: following parents from any part ends at a part without one,
// within as many steps as there are parts (more means a loop, which no ragdoll can be built from).
void CheckJointTree(const EnemyContent& c, ContentContext& context) {
  for (size_t i = 0; i < c.bodyParts.size(); ++i) {
    int at = static_cast<int>(i);
    size_t steps = 0;
    // `at >= 0` has to come first, since it guards the index. With three parts, a sound chain ends
    // after at most 2 steps; in a loop the count reaches 4, which exceeds 3 and stops the walk. An
    // unknown parent also stops it, without a report here, because CheckParts has already made
    // one.
    while (at >= 0 && !c.bodyParts[static_cast<size_t>(at)].parent.empty() && steps <= c.bodyParts.size()) {
      at = PartIndex(c, c.bodyParts[static_cast<size_t>(at)].parent);
      ++steps;
    }
    // The part reported is the first whose walk does not end. It may only lead into the loop
    // without lying on it.
    if (steps > c.bodyParts.size()) {
      context.Report(PointerToKey(PointerToIndex("/bodyParts", i), "parent"),
                     "the joints' parents form a loop: the skeleton needs one part without a parent");
      return;  // one report for the loop, not one per part on it
    }
  }
}

// Every zone has exactly one part; every joint's parent is another part.
void CheckParts(const EnemyContent& c, ContentContext& context) {
  // One counter per zone, all starting at 0 through the empty braces.
  std::array<int, std::size(kZones)> count{};
  for (size_t i = 0; i < c.bodyParts.size(); ++i) {
    const EnemyBodyPartDef& part = c.bodyParts[i];
    const std::string at = PointerToIndex("/bodyParts", i);
    // Comparing with exactly 2 gives one report per zone: a third part raises the count to 3 and
    // adds no further message.
    if (++count[static_cast<size_t>(part.hitLocation)] == 2)
      context.Report(PointerToKey(at, "hitLocation"),
                     Cat("a second part for zone ", ZoneName(part.hitLocation)));
    // Equal bounds are accepted and mean a fixed damage. If both ranges are reversed the part
    // still gets a single report, which is why it points at the part and not at a field.
    if (part.RifleBulletMin > part.RifleBulletMax || part.ShotgunBulletMin > part.ShotgunBulletMax)
      context.Report(at, "a damage range whose minimum is above its maximum");
    if (part.parent.empty()) continue;
    bool found = false;
    // The part itself is left out by address, not by name, so naming itself as parent fails unless
    // another part has the same name.
    for (const EnemyBodyPartDef& other : c.bodyParts) found |= &other != &part && other.name == part.parent;
    if (!found)
      context.Report(PointerToKey(at, "parent"),
                     Cat("expected the name of another part, got \"", part.parent, "\""));
  }
  // Runs after the names were checked but does not depend on their being right, so unknown parents
  // and loops can both be reported in one pass.
  CheckJointTree(c, context);
  for (const auto& zone : kZones)
    if (count[static_cast<size_t>(zone.value)] == 0)
      context.Report("/bodyParts", Cat("no part for zone ", zone.name, ": every hit zone needs a collider"));
}

void CheckWeapons(const EnemyContent& c, ContentContext& context) {
  // Written as "not above 0" so that a NaN would be refused too, which a test for "0 or below"
  // would let through.
  for (size_t i = 0; i < c.weapons.size(); ++i)
    if (!(c.weapons[i].fireRate > 0))
      context.Report(PointerToKey(PointerToIndex("/weapons", i), "fireRate"),
                     Cat("expected shots per second above 0, got ", c.weapons[i].fireRate,
                         ": the weapon would never fire"));
  // Each kind the template carries needs a weapon record to be built from. The reverse is not
  // asked: a record of an unlisted kind passes.
  for (size_t i = 0; i < c.availableWeapons.size(); ++i) {
    bool found = false;
    for (const EnemyWeaponDef& w : c.weapons) found |= w.kind == c.availableWeapons[i];
    if (!found)
      context.Report(PointerToIndex("/availableWeapons", i),
                     Cat("no weapon of kind ", EnemyWeaponTypeName(c.availableWeapons[i]), " in weapons"));
  }
}

// No rule returns early, so one pass collects the breaches of all of them.
void Check(const EnemyContent& c, ContentContext& context) {
  CheckParts(c, context);
  CheckWeapons(c, context);
  if (c.gear.vestMaterials.size() != c.gear.bodyMaterials.size())
    context.Report("/gear/vestMaterials", "expected one vest material for each body material");
  // The level's ground and walls are on the default layer.
  if (c.ragdoll.excludedLayers & 1u)
    context.Report("/ragdoll/excludedLayers",
                   "includes layer 0, the level's geometry: the corpse would fall through the ground");
  // kEnemyLayers is 1024 + 2048 = 3072. A bullet that strikes layers 0 and 10 has the mask 1025,
  // and 1025 & 3072 = 1024 is not zero, so it is refused.
  if (c.bullet.hitMask & EnemyContent::kEnemyLayers)
    context.Report("/bullet/hitLayers",
                   Cat("includes an enemy layer (", EnemyContent::kHitZoneLayer, " or ",
                       EnemyContent::kLooseGearLayer, "): enemies would shoot each other"));
  // The grenade flies through enemies (its thrower's arm is where it starts).
  if (c.grenade.collisionMask == 0)
    context.Report("/grenade/collisionLayers", "expected at least one layer: the grenade would never go off");
  if (c.grenade.collisionMask & EnemyContent::kEnemyLayers)
    context.Report("/grenade/collisionLayers",
                   Cat("includes an enemy layer (", EnemyContent::kHitZoneLayer, " or ",
                       EnemyContent::kLooseGearLayer, "): the grenade passes through enemies and never touches them"));
}

}  // namespace

ContentResult<EnemyContent> EnemyContentLoader::Parse(std::string_view text, std::string file) {
  // Only the enemy text is read and checked, so in the result `animator` is null and `voices`
  // holds its defaults.
  return LoadContentText<EnemyContent>(text, std::move(file), kVersion, Read, Check);
}

namespace {

// The controller against what the enemy code asks of it: every parameter it sets by name, and a
// layer at every index it sets the weight of. Reported in the controller's file.
void CheckController(const AnimatorControllerDef& anim, const EnemyContent& c, const std::string& file,
                     ContentErrors& errors) {
  const AllAnimationStrings s;
  // The list holds pointers into `s`, which outlives the loop, so no string is copied. Each
  // missing parameter gets its own error.
  for (const std::string* name :
       {&s.IdleStateString, &s.PatrolStateString, &s.AlertStateString, &s.AimIdleStateString,
        &s.ShootStateString, &s.ShootHeavyStateString, &s.ShockedStateString, &s.ReloadWeaponString,
        &s.DeathString, &s.HeadHitString, &s.BodyHitString, &s.LimbHitString})
    if (anim.FindParameter(*name) < 0)
      errors.push_back({file, "/parameters", Cat("no parameter \"", *name, "\": the enemy sets it")});
  if (anim.FindParameter("ThrowGrenade") < 0)
    errors.push_back({file, "/parameters", "no parameter \"ThrowGrenade\": the enemy sets it"});
  // Layers are counted from 0, so the highest index used plus one is the number needed: a highest
  // index of 3 asks for 4 layers.
  const int needed = std::max(EnemyContentLoader::kGrenadeLayer, c.HitLayerIndex) + 1;
  if (static_cast<int>(anim.layers.size()) < needed)
    errors.push_back(
        {file, "/layers",
         Cat("expected at least ", needed, " layers (the hit layer ", c.HitLayerIndex, ", the grenade throw ",
             EnemyContentLoader::kGrenadeLayer, "), got ", anim.layers.size())});
  bool shocked = false;
  // Layer 0 is touched only if it exists; a controller without layers gets this error as well as
  // the one about their number. The same string must name both a parameter, checked above, and a
  // state here.
  if (!anim.layers.empty())
    for (const AnimatorStateDef& state : anim.layers[0].states) shocked |= state.name == s.ShockedStateString;
  if (!shocked)
    errors.push_back({file, "/layers/0/states",
                      "no state \"Shocked\" on the base layer: the shocked "
                      "enemy waits for it to finish"});
}

}  // namespace

ContentResult<EnemyContent> EnemyContentLoader::Load(const std::filesystem::path& contentDir) {
  ContentResult<EnemyContent> r =
      LoadContentFile<EnemyContent>(contentDir / kRelativePath, kVersion, Read, Check);
  // Loaded even when the enemy file has failed, so that one run reports the errors of both files.
  ContentResult<AnimatorControllerDef> anim = AnimatorControllerLoader::LoadFile(contentDir / kAnimatorPath);
  if (!anim) {
    // Enemy errors come first, then the controller's; the first list is empty if only the
    // controller failed.
    ContentErrors errors = std::move(r.errors);
    errors.insert(errors.end(), anim.errors.begin(), anim.errors.end());
    return ContentResult<EnemyContent>::Failure(std::move(errors));
  }
  // Past this point both values exist, which the comparisons below need because they dereference
  // them.
  if (!r) return r;
  ContentErrors errors;
  CheckController(*anim.value, *r.value, (contentDir / kAnimatorPath).string(), errors);
  const auto voicesFile = contentDir / EnemyVoicesLoader::kRelativePath;
  ContentResult<EnemyVoicesDef> voices = EnemyVoicesLoader::Load(voicesFile);
  // A failure does not return at once: the voices' errors join those CheckController found. The
  // voices are compared with the controller only when they loaded themselves.
  if (!voices) {
    errors.insert(errors.end(), voices.errors.begin(), voices.errors.end());
  } else {
    for (ContentError& e : EnemyVoicesLoader::CheckAgainstController(*voices.value, *anim.value, voicesFile.string()))
      errors.push_back(std::move(e));
  }
  // Any error from the comparisons or the voices discards the enemy read so far, so a caller gets
  // either complete content or none.
  if (!errors.empty()) return ContentResult<EnemyContent>::Failure(std::move(errors));
  // The controller is moved out only now, after both comparisons have read it; `anim.value` must
  // not be used below. The result shares it as const, so copies of the content refer to one
  // unchanging controller.
  r.value->animator = std::make_shared<const AnimatorControllerDef>(std::move(*anim.value));
  // Relies on a failed voices load carrying at least one error, which makes the return above
  // happen before this dereference.
  r.value->voices = std::move(*voices.value);
  return r;
}

}  // namespace gv
