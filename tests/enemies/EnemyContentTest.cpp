/*
 * Checks the enemy content loader from two sides: the shipped data must load with plausible
 * values, and broken copies of it must be refused with an error that names the place. The shipped
 * tests share one loaded EnemyContent, while each refusal row parses the raw JSON anew, edits that
 * copy and hands its text to EnemyContentLoader::Parse. Both sides read from
 * ContentCatalogue::DefaultDirectory(), so a change to the shipped data can upset the values and
 * array indices expected here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "enemies/content/EnemyContentLoader.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "support/CaseName.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

std::string All(const ContentErrors& errors) {
  std::string all;
  for (const auto& e : errors) all += e.ToString() + "\n";
  return all;
}

// Parses the file again on each call, so one row's edit cannot leak into the next. A file that
// cannot be opened makes json::parse throw, which fails the test.
json ShippedJson() {
  std::ifstream in(ContentCatalogue::DefaultDirectory() / EnemyContentLoader::kRelativePath);
  return json::parse(in);
}

const EnemyContent& Shipped() {
  // Loaded once, on the first call. The statics outlive the tests, so the returned reference stays
  // valid.
  static const ContentResult<EnemyContent> loaded =
      EnemyContentLoader::Load(ContentCatalogue::DefaultDirectory());
  // Stands in after a failed load. A function that returns a value cannot use ASSERT, so the
  // failure is recorded with EXPECT and the caller goes on with empty content instead of reading a
  // missing value.
  static const EnemyContent empty;
  EXPECT_TRUE(loaded.ok()) << All(loaded.errors);
  return loaded.ok() ? *loaded.value : empty;
}

// The result points into c.bodyParts and lives no longer than that list; it is null when no part
// has the zone.
const EnemyBodyPartDef* Part(const EnemyContent& c, HitLocation zone) {
  for (const auto& p : c.bodyParts)
    if (p.hitLocation == zone) return &p;
  return nullptr;
}

TEST(ShippedEnemy, LoadsWithEveryZoneAndAllThreeKinds) {
  const EnemyContent& c = Shipped();
  ASSERT_NE(c.animator, nullptr);
  EXPECT_EQ(c.bodyParts.size(), 10u);
  EXPECT_EQ(c.availableWeapons.size(), 3u);
  EXPECT_EQ(c.gear.bodyMaterials.size(), 3u);
  EXPECT_FLOAT_EQ(c.gravityGrenade, -9.81f);
  // No bit may be shared: a bullet whose mask held an enemy layer could strike the shooter's own
  // side.
  EXPECT_EQ(c.bullet.hitMask & EnemyContent::kEnemyLayers, 0u);
  // The level's ground and the soldier set the grenade off.
  EXPECT_EQ(c.grenade.collisionMask, (1u << 0) | (1u << 9));
  EXPECT_FLOAT_EQ(c.grenade.explosionRadius, 5);
}

// The damage table reads as a fight should: a rifle head hit kills or nearly, and every limb
// costs less than the body for the same hit.
TEST(ShippedEnemy, DamageTableIsPlausible) {
  const EnemyContent& c = Shipped();
  const EnemyBodyPartDef* head = Part(c, HitLocation::Head);
  const EnemyBodyPartDef* body = Part(c, HitLocation::Body);
  ASSERT_TRUE(head && body);
  // With a maxHealth of 100 the strongest rifle head hit must reach at least 90.
  EXPECT_GE(head->RifleBulletMax, 0.9f * c.maxHealth);
  for (const auto& p : c.bodyParts) {
    if (p.hitLocation == HitLocation::Head || p.hitLocation == HitLocation::Body) continue;
    // Rifle ranges may not even touch: a limb's highest damage stays under the body's lowest. The
    // shotgun line below compares only the two maxima, so those ranges may overlap.
    EXPECT_LT(p.RifleBulletMax, body->RifleBulletMin) << p.name;
    EXPECT_LT(p.ShotgunBulletMax, body->ShotgunBulletMax) << p.name;
    EXPECT_LT(p.GrenadeDamage, body->GrenadeDamage) << p.name;
  }
}

// Every kind of enemy gun waits the same half second before a magazine's first shot: the sniper's
// and the shotgun's longer waits gave the soldier free peeks at those stops.
TEST(ShippedEnemy, EveryKindWaitsHalfASecondBeforeItsFirstShot) {
  const EnemyContent& c = Shipped();
  // Checked first, because the loop would pass without testing anything on an empty list.
  ASSERT_EQ(c.weapons.size(), 3u);
  for (const EnemyWeaponDef& w : c.weapons)
    EXPECT_FLOAT_EQ(w.shootStartDelay, 0.5f) << "kind " << static_cast<int>(w.kind);
}

// One broken copy of the shipped file per row: each is refused at the named place.
struct Refusal {
  const char* what;
  std::function<void(json&)> edit;
  const char* pointer;
  // An empty reason matches any message, since find("") returns 0; such a row checks the file and
  // pointer alone.
  const char* reason;  // part of the message
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

class EnemyContentRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(EnemyContentRefusal, NamesFileAndPlace) {
  json doc = ShippedJson();
  GetParam().edit(doc);
  const ContentResult<EnemyContent> r = EnemyContentLoader::Parse(doc.dump(), "enemy.json");
  ASSERT_FALSE(r.ok()) << GetParam().what;
  bool found = false;
  // One single error has to match in file, pointer and reason together. Further errors are
  // allowed, as one edit may break several rules.
  for (const ContentError& e : r.errors)
    found |= e.file == "enemy.json" && e.pointer == GetParam().pointer &&
             e.message.find(GetParam().reason) != std::string::npos;
  EXPECT_TRUE(found) << GetParam().what << ":\n" << All(r.errors);
}

// Indices count from 0 in the shipped order. Erasing weapons[2], for example, must leave
// availableWeapons[2] asking for an EnemySniper that is gone, so reordering the shipped lists
// means adjusting these rows.
const Refusal kRefusals[] = {
    {"zero fire rate", [](json& d) { d["weapons"][1]["fireRate"] = 0; }, "/weapons/1/fireRate", "above 0"},
    {"negative fire rate", [](json& d) { d["weapons"][0]["fireRate"] = -2; }, "/weapons/0/fireRate",
     "above 0"},
    {"unknown zone", [](json& d) { d["bodyParts"][3]["hitLocation"] = "Tail"; }, "/bodyParts/3/hitLocation",
     "Tail"},
    {"unknown weapon kind", [](json& d) { d["weapons"][2]["kind"] = "EnemyRocket"; }, "/weapons/2/kind",
     "EnemyRocket"},
    {"unknown carried kind", [](json& d) { d["availableWeapons"][1] = "Knife"; }, "/availableWeapons/1",
     "Knife"},
    {"missing zone", [](json& d) { d["bodyParts"].erase(9); }, "/bodyParts", "no part for zone LeftLowerLeg"},
    {"zone twice", [](json& d) { d["bodyParts"][9]["hitLocation"] = "Head"; }, "/bodyParts/9/hitLocation",
     "second part"},
    {"joint to nowhere", [](json& d) { d["bodyParts"][1]["parent"] = "Neck"; }, "/bodyParts/1/parent",
     "Neck"},
    {"joint to itself", [](json& d) { d["bodyParts"][1]["parent"] = d["bodyParts"][1]["name"]; },
     "/bodyParts/1/parent", "another part"},
    {"joints in a loop", [](json& d) { d["bodyParts"][0]["parent"] = "Head"; }, "/bodyParts/0/parent",
     "loop"},
    {"carried kind without a weapon", [](json& d) { d["weapons"].erase(2); }, "/availableWeapons/2",
     "no weapon of kind EnemySniper"},
    {"bullet strikes enemies",
     [](json& d) { d["bullet"]["hitLayers"].push_back(EnemyContent::kHitZoneLayer); }, "/bullet/hitLayers",
     "enemy layer"},
    {"corpse through the ground", [](json& d) { d["ragdoll"]["excludedLayers"].push_back(0); },
     "/ragdoll/excludedLayers", "layer 0"},
    {"unknown sound", [](json& d) { d["weapons"][0]["fireSound"] = "pew"; }, "/weapons/0/fireSound", "pew"},
    {"unknown key", [](json& d) { d["agent"]["radiuss"] = 1; }, "/agent/radiuss", ""},
    {"missing agent", [](json& d) { d.erase("agent"); }, "/agent", ""},
    {"grenade that never goes off", [](json& d) { d["grenade"]["collisionLayers"] = json::array(); },
     "/grenade/collisionLayers", "never go off"},
    {"grenade set off by enemies",
     [](json& d) { d["grenade"]["collisionLayers"].push_back(EnemyContent::kLooseGearLayer); },
     "/grenade/collisionLayers", "enemy layer"},
    {"grenade without its switch", [](json& d) { d["grenade"].erase("enabled"); }, "/grenade/enabled", ""},
};

// The test name is built from the row's text, and gtest needs names unique within the suite, so no
// two rows may share a description.
INSTANTIATE_TEST_SUITE_P(Table, EnemyContentRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& row) { return test::CaseName(row.param.what); });

}  // namespace
}  // namespace gv
