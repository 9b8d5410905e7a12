/*
 * Tests the weapon catalogue from both ends: the data that ships with the game, and the loader
 * that reads it. The shipped data is loaded once and shared read-only by the tests of its counts,
 * starters, balance and index lookup. The loader tests instead begin with a small valid JSON
 * document, alter it and look at the result or the errors. Some hand the text straight to the
 * parse functions, while the fixture with a temporary directory writes real files, so that loading
 * all three together is covered as well.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "level/content/ContentCatalogue.hpp"
#include "player/content/WeaponCatalogueLoader.hpp"

namespace gv {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Entry = WeaponCatalogue::Entry;

// Joins the errors one per line for a failure message, so a failed check shows what the loader
// refused. No errors give an empty string.
std::string All(const ContentErrors& errors) {
  std::string all;
  for (const auto& e : errors) all += e.ToString() + "\n";
  return all;
}

// Loads the shipped content on the first call and hands the same object to every later caller. The
// check on the result sits outside the static initialiser, so a failed load fails each test that
// calls this, not just the first.
const WeaponCatalogue& Shipped() {
  static const ContentResult<WeaponCatalogue> loaded =
      WeaponCatalogueLoader::Load(ContentCatalogue::DefaultDirectory());
  // Static because a reference to it is returned: after a failed load callers still get a live
  // object, though one without the shipped entries. Tests that index into it assert the sizes
  // first.
  static const WeaponCatalogue empty;
  EXPECT_TRUE(loaded.ok()) << All(loaded.errors);
  return loaded.ok() ? *loaded.value : empty;
}

// One of the four unlock flags is enough. An entry with none of them can't be obtained through the
// shop or by progress, which fits only the starter at index 0.
bool ForSale(const WeaponClass& a) {
  return a.unlockedbyAD || a.unlockedbyCash || a.unlockedbyGold || a.UnlockOnProgression;
}

TEST(ShippedWeapons, LoadWithTheirCountsAndFamilies) {
  const WeaponCatalogue& c = Shipped();
  EXPECT_EQ(c.rifles.size(), 9u);
  EXPECT_EQ(c.shotguns.size(), 6u);
  for (const Entry& e : c.rifles) EXPECT_EQ(e.weapon.currentWeaponType, WeaponType::Rifle) << e.arsenal.Name;
  for (const Entry& e : c.shotguns)
    EXPECT_EQ(e.weapon.currentWeaponType, WeaponType::Shotgun) << e.arsenal.Name;
  for (const auto* family : {&c.rifles, &c.shotguns}) {
    for (const Entry& e : *family) {
      EXPECT_EQ(e.weapon.currentWeaponName, e.arsenal.Name);
      EXPECT_FALSE(e.weapon.FireSoundClip.empty()) << e.arsenal.Name;
      EXPECT_FALSE(e.weapon.ReloadSoundClip.empty()) << e.arsenal.Name;
    }
  }
  EXPECT_EQ(c.rifles[0].weapon.FireSoundClip, std::vector<std::string>{"rifle_shot"});
  EXPECT_EQ(c.shotguns[0].weapon.FireSoundClip, std::vector<std::string>{"shotgun_shot"});
  EXPECT_EQ(c.launcher.currentWeaponType, WeaponType::RPG);
  EXPECT_EQ(c.launcher.maxAmmo, 1);
}

// Index 0 of each catalogue is always owned, so it is never for sale; rifle 2 is the one the
// daily reward ("DailyRewardRifleVector") and the arsenal tutorial hand out.
TEST(ShippedWeapons, StartersAtIndexZero) {
  const WeaponCatalogue& c = Shipped();
  // Fatal on purpose: rifles[2] and shotguns[0] are read below, and after a failed load the lists
  // are too short for that.
  ASSERT_GE(c.rifles.size(), 3u);
  ASSERT_FALSE(c.shotguns.empty());
  EXPECT_EQ(c.rifles[0].arsenal.Name, "Scout Carbine");
  EXPECT_EQ(c.shotguns[0].arsenal.Name, "Breacher");
  EXPECT_FALSE(ForSale(c.rifles[0].arsenal));
  EXPECT_FALSE(ForSale(c.shotguns[0].arsenal));
  for (size_t i = 1; i < c.rifles.size(); ++i) EXPECT_TRUE(ForSale(c.rifles[i].arsenal)) << i;
  for (size_t i = 1; i < c.shotguns.size(); ++i) EXPECT_TRUE(ForSale(c.shotguns[i].arsenal)) << i;
  EXPECT_EQ(c.rifles[2].arsenal.Name, "Vector");
  // The starter rifle is the plain default weapon.
  const WeaponDef defaults;
  EXPECT_EQ(c.rifles[0].weapon.fireRate, defaults.fireRate);
  EXPECT_EQ(c.rifles[0].weapon.maxAmmo, defaults.maxAmmo);
}

// What the tables of the generator promise: rifles get faster and hold more as they go up the
// catalogue, and every shotgun is slower, smaller, longer to reload and harder kicking than any
// rifle, so the two slots feel different.
TEST(ShippedWeapons, RiflesProgressAndShotgunsFeelHeavier) {
  const WeaponCatalogue& c = Shipped();
  // The last cash price seen, not the price of the neighbour: rifles unlocked in other ways are
  // skipped and leave it unchanged. Starting at 0 also requires the first cash price to be
  // positive.
  int lastCash = 0;
  for (size_t i = 1; i < c.rifles.size(); ++i) {
    const WeaponDef& before = c.rifles[i - 1].weapon;
    const WeaponDef& now = c.rifles[i].weapon;
    // A lower fireRate is a faster weapon, so going up the catalogue this number falls while
    // maxAmmo rises. Equal neighbours fail too.
    EXPECT_LT(now.fireRate, before.fireRate) << c.rifles[i].arsenal.Name;
    EXPECT_GT(now.maxAmmo, before.maxAmmo) << c.rifles[i].arsenal.Name;
    if (c.rifles[i].arsenal.unlockedbyCash) {
      const int price = std::stoi(c.rifles[i].arsenal.Price);
      EXPECT_GT(price, lastCash) << c.rifles[i].arsenal.Name;
      lastCash = price;
    }
  }
  // Compares every pair, so the weakest shotgun figure has to beat the most extreme rifle figure,
  // not merely the average one.
  for (const Entry& s : c.shotguns) {
    for (const Entry& r : c.rifles) {
      EXPECT_GT(s.weapon.fireRate, r.weapon.fireRate) << s.arsenal.Name << " / " << r.arsenal.Name;
      EXPECT_LT(s.weapon.maxAmmo, r.weapon.maxAmmo) << s.arsenal.Name << " / " << r.arsenal.Name;
      // The shotgun's side counts beforReloadTime plus reloadTime, the rifle's side reloadTime
      // alone.
      EXPECT_GT(s.weapon.reloadTime + s.weapon.beforReloadTime, r.weapon.reloadTime)
          << s.arsenal.Name << " / " << r.arsenal.Name;
      EXPECT_GT(s.weapon.WeaponRecoil.recoilAmount, r.weapon.WeaponRecoil.recoilAmount)
          << s.arsenal.Name << " / " << r.arsenal.Name;
    }
  }
}

// A small valid catalogue: a base and three entries (starter, cash, progression).
json Catalogue() {
  // Parsed anew on each call, so a test can alter its copy freely. Three entries are the fewest
  // the loader accepts, so removing one is already a fault. The refusal rows address entries by
  // position: 0 is the starter, 1 is sold for cash, 2 unlocks by progression and carries its level
  // in Price.
  return json::parse(R"({
    "version": 1,
    "base": {"poolSize": 3, "WeaponRecoil": {"recoilReturnSpeed": 4}, "FireSoundClip": ["rifle_shot"]},
    "weapons": [
      {"Name": "A", "Price": "FREE", "weaponProperties": {"Damage": 0.5, "FireRate": 0.4, "Ammo": 0.2},
       "fireRate": 0.5, "maxAmmo": 10, "reloadTime": 2},
      {"Name": "B", "Price": "500", "unlockedbyCash": true,
       "weaponProperties": {"Damage": 0.5, "FireRate": 0.5, "Ammo": 0.3},
       "fireRate": 0.4, "maxAmmo": 15, "reloadTime": 1.8, "WeaponRecoil": {"recoilAmount": 0.2}},
      {"Name": "C", "Price": "12", "UnlockOnProgression": true,
       "weaponProperties": {"Damage": 0.5, "FireRate": 0.6, "Ammo": 0.4},
       "fireRate": 0.3, "maxAmmo": 20, "reloadTime": 2, "currentWeaponName": "C-7"}
    ]
  })");
}

// The launcher is a single flat object without a base or a list, so its error pointers look like
// /maxAmmo rather than /weapons/0/maxAmmo.
json Launcher() {
  return json::parse(R"({"version": 1, "fireRate": 1, "maxAmmo": 1, "reloadTime": 2,
                         "FireSoundClip": ["rocket_launch"]})");
}

// A weapon is built in three layers: the defaults of WeaponDef, then the base of the file, then
// the entry. Nested objects merge key by key: entry B gives WeaponRecoil only a recoilAmount of
// 0.2 and still keeps the recoilReturnSpeed of 4 from the base.
TEST(WeaponCatalogueLoader, EntriesStartFromTheFamilyBase) {
  const auto loaded =
      WeaponCatalogueLoader::ParseCatalogue(Catalogue().dump(), "rifles.json", WeaponType::Rifle);
  ASSERT_TRUE(loaded.ok()) << All(loaded.errors);
  const auto& entries = *loaded.value;
  ASSERT_EQ(entries.size(), 3u);
  const WeaponDef& b = entries[1].weapon;
  EXPECT_EQ(b.currentWeaponType, WeaponType::Rifle);
  EXPECT_EQ(b.poolSize, 3);
  EXPECT_FLOAT_EQ(b.WeaponRecoil.recoilAmount, 0.2f);      // the entry's
  EXPECT_FLOAT_EQ(b.WeaponRecoil.recoilReturnSpeed, 4.f);  // the base's
  EXPECT_FLOAT_EQ(b.WeaponRecoil.recoilSpeed, 5.f);        // the default
  // Neither the base nor entry A sets recoilAmount, so the default shows through.
  EXPECT_FLOAT_EQ(entries[0].weapon.WeaponRecoil.recoilAmount, 0.1f);
  EXPECT_EQ(b.FireSoundClip, std::vector<std::string>{"rifle_shot"});
  // Without a currentWeaponName of its own an entry takes its Name; entry C sets one and keeps it.
  EXPECT_EQ(b.currentWeaponName, "B");
  EXPECT_EQ(entries[2].weapon.currentWeaponName, "C-7");
  EXPECT_FLOAT_EQ(entries[2].arsenal.weaponProperties.FireRate, 0.6f);

  // The same text gives shotguns here: the family comes from the argument, not from the file.
  const auto shotguns =
      WeaponCatalogueLoader::ParseCatalogue(Catalogue().dump(), "shotguns.json", WeaponType::Shotgun);
  ASSERT_TRUE(shotguns.ok()) << All(shotguns.errors);
  EXPECT_EQ((*shotguns.value)[0].weapon.currentWeaponType, WeaponType::Shotgun);
}

// One way to spoil a valid document, and the single error that must follow.
struct Refusal {
  // Also becomes the test's name, so it has to be unique and made of letters and digits.
  const char* what;
  bool launcher;
  std::function<void(json&)> change;
  // The JSON pointer the error must carry. For a missing key it names the place where the key
  // belongs.
  const char* pointer;
  const char* reason;  // a piece of the message
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

class WeaponRefusal : public ::testing::TestWithParam<Refusal> {};

// Each row makes one change to a document that is otherwise valid and expects exactly one error,
// so a fault must not set off follow-up errors elsewhere.
TEST_P(WeaponRefusal, NamesFileAndPointer) {
  const Refusal& row = GetParam();
  json doc = row.launcher ? Launcher() : Catalogue();
  row.change(doc);
  const std::string file = row.launcher ? "weapons/launcher.json" : "weapons/rifles.json";
  const ContentErrors errors =
      row.launcher ? WeaponCatalogueLoader::ParseLauncher(doc.dump(), file).errors
                   : WeaponCatalogueLoader::ParseCatalogue(doc.dump(), file, WeaponType::Rifle).errors;
  ASSERT_EQ(errors.size(), 1u) << All(errors);
  const std::string line = errors[0].ToString();
  // rfind with start 0 can match only at the beginning, so this is a prefix test: the line must
  // open with, say, "weapons/rifles.json: /weapons/1/fireRate: ".
  EXPECT_EQ(line.rfind(file + ": " + row.pointer + ": ", 0), 0u) << line;
  EXPECT_NE(line.find(row.reason), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;  // one error, one line, whatever the file holds
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponRefusal,
    ::testing::Values(
        Refusal{"ZeroFireRate", false, [](json& d) { d["weapons"][1]["fireRate"] = 0; },
                "/weapons/1/fireRate", "0.05"},
        Refusal{"TinyFireRate", false, [](json& d) { d["weapons"][0]["fireRate"] = 0.01; },
                "/weapons/0/fireRate", "got 0.01"},
        Refusal{"NoFireRate", false, [](json& d) { d["weapons"][2].erase("fireRate"); },
                "/weapons/2/fireRate", "missing"},
        Refusal{"EmptyMagazine", false, [](json& d) { d["weapons"][1]["maxAmmo"] = 0; }, "/weapons/1/maxAmmo",
                "got 0"},
        Refusal{"BarAboveOne", false, [](json& d) { d["weapons"][0]["weaponProperties"]["Damage"] = 1.5; },
                "/weapons/0/weaponProperties/Damage", "got 1.5"},
        Refusal{"BarBelowZero", false, [](json& d) { d["weapons"][2]["weaponProperties"]["Ammo"] = -0.1; },
                "/weapons/2/weaponProperties/Ammo", "got -0.1"},
        Refusal{"EmptyCatalogue", false, [](json& d) { d["weapons"] = json::array(); }, "/weapons",
                "at least 3"},
        Refusal{"TooFewRifles", false, [](json& d) { d["weapons"].erase(2); }, "/weapons", "got 2"},
        Refusal{"CashPriceNotANumber", false, [](json& d) { d["weapons"][1]["Price"] = "5OO"; },
                "/weapons/1/Price", "the price"},
        Refusal{"CashPriceZero", false, [](json& d) { d["weapons"][1]["Price"] = "0"; }, "/weapons/1/Price",
                "whole number"},
        Refusal{"PriceBreaksTheLine", false, [](json& d) { d["weapons"][1]["Price"] = "5\n0"; },
                "/weapons/1/Price", "got \"5\\n0\""},
        Refusal{"ProgressionWithoutLevel", false, [](json& d) { d["weapons"][2]["Price"] = ""; },
                "/weapons/2/Price", "the level"},
        Refusal{"NoUnlockKind", false, [](json& d) { d["weapons"][1].erase("unlockedbyCash"); }, "/weapons/1",
                "no unlock kind"},
        Refusal{"GoldPriceNegative", false,
                [](json& d) {
                  // The cash flag goes first, so the price is judged for a weapon sold for gold
                  // alone.
                  d["weapons"][1].erase("unlockedbyCash");
                  d["weapons"][1]["unlockedbyGold"] = true;
                  d["weapons"][1]["Price"] = "-50";
                },
                "/weapons/1/Price", "the price"},
        Refusal{"SameName", false, [](json& d) { d["weapons"][2]["Name"] = "A"; }, "/weapons/2/Name",
                "another weapon"},
        Refusal{"DamageIsNotTheWeapons", false, [](json& d) { d["weapons"][0]["damage"] = 30; },
                "/weapons/0/damage", "unknown key"},
        Refusal{"NoFireSound", false, [](json& d) { d["base"]["FireSoundClip"] = json::array(); },
                "/base/FireSoundClip", "got 0"},
        Refusal{"RecoilNeverReturns", false,
                [](json& d) { d["base"]["WeaponRecoil"]["recoilReturnSpeed"] = 0; },
                "/base/WeaponRecoil/recoilReturnSpeed", "got 0"},
        Refusal{"NoBase", false, [](json& d) { d.erase("base"); }, "/base", "missing"},
        Refusal{"LauncherTwoRounds", true, [](json& d) { d["maxAmmo"] = 2; }, "/maxAmmo", "one rocket"},
        Refusal{"LauncherZeroFireRate", true, [](json& d) { d["fireRate"] = 0; }, "/fireRate", "got 0"}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.what); });

// The three files are one catalogue: a fault in any of them refuses all, and every file's errors
// are listed in the one run.
class WeaponFiles : public ::testing::Test {
 protected:
  // Gives each test its own directory with three valid files, so a test only has to break what it
  // is about.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gunvale-weapons-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so pattern holds the real path only after
    // this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "weapons");
    Write(WeaponCatalogueLoader::RiflesFile(dir_), Catalogue());
    Write(WeaponCatalogueLoader::ShotgunsFile(dir_), Catalogue());
    Write(WeaponCatalogueLoader::LauncherFile(dir_), Launcher());
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader opens the file.
  static void Write(const fs::path& file, const json& doc) { std::ofstream(file) << doc.dump(1); }

  fs::path dir_;
};

// The valid load comes first, to show that the later refusal is due to the two faults made here.
// The rifles file stays valid and adds no error; the other errors come in the order shotguns,
// launcher, and a file that is absent counts as an error of that file.
TEST_F(WeaponFiles, OneBrokenFileRefusesTheWhole) {
  const auto good = WeaponCatalogueLoader::Load(dir_);
  ASSERT_TRUE(good.ok()) << All(good.errors);
  EXPECT_EQ(good.value->shotguns.size(), 3u);
  EXPECT_EQ(good.value->launcher.FireSoundClip, std::vector<std::string>{"rocket_launch"});

  json shotguns = Catalogue();
  shotguns["weapons"][1]["maxAmmo"] = -1;
  Write(WeaponCatalogueLoader::ShotgunsFile(dir_), shotguns);
  fs::remove(WeaponCatalogueLoader::LauncherFile(dir_));
  const auto refused = WeaponCatalogueLoader::Load(dir_);
  EXPECT_FALSE(refused.ok());
  ASSERT_EQ(refused.errors.size(), 2u) << All(refused.errors);
  EXPECT_EQ(refused.errors[0].file, WeaponCatalogueLoader::ShotgunsFile(dir_).string());
  EXPECT_EQ(refused.errors[0].pointer, "/weapons/1/maxAmmo");
  EXPECT_EQ(refused.errors[1].file, WeaponCatalogueLoader::LauncherFile(dir_).string());
}

TEST(WeaponCatalogue, IndexOutsideTheCatalogueFallsBackToTheStarter) {
  const WeaponCatalogue& c = Shipped();
  ASSERT_GE(c.rifles.size(), 3u);
  // Compares addresses, since an equal copy or a look-alike entry would pass a comparison by
  // value.
  EXPECT_EQ(&c.Rifle(2), &c.rifles[2]);
  EXPECT_EQ(&c.Shotgun(1), &c.shotguns[1]);
  // Below the range, one past its end, and far beyond. The rifle count serves for the shotguns
  // too, which works while there are at least as many rifles as shotguns.
  for (int index : {-1, static_cast<int>(c.rifles.size()), 1000}) {
    EXPECT_EQ(&c.Rifle(index), &c.rifles[0]) << index;
    EXPECT_EQ(&c.Shotgun(index), &c.shotguns[0]) << index;
  }
  // With nothing loaded there is no starter to fall back to, yet the lookup must still give an
  // entry with the default magazine.
  const WeaponCatalogue unloaded;
  EXPECT_EQ(unloaded.Rifle(0).weapon.maxAmmo, WeaponDef().maxAmmo);
}

}  // namespace
}  // namespace gv
