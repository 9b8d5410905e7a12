#include "player/content/WeaponCatalogueLoader.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/audio/AudioClips.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"
#include "player/content/ModelPartsReader.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxPriceBytes = 32;
constexpr CountRange kEntries{0, 64};  // the lower bound is the family's, checked with its reason
constexpr CountRange kFireClips{1, 8};

constexpr FloatRange kFireRate{WeaponCatalogueLoader::kMinFireRate, 10};  // seconds
constexpr FloatRange kDelay{0, 10};                                       // seconds
constexpr FloatRange kReload{0.1, 30};                                    // seconds
constexpr IntRange kMagazine{1, 999};                                     // rounds
constexpr IntRange kVoices{1, 16};
constexpr FloatRange kRecoilAmount{0, 2};   // metres
constexpr FloatRange kRecoilSpeed{0, 100};  // per second
// A kick that never wears off would leave the camera displaced for the rest of the level.
constexpr FloatRange kRecoilReturn{0.1, 100};  // per second
constexpr FloatRange kBar{0, 1};

// The most a price or a level number can be and still be paid or reached.
constexpr long long kMaxPrice = 1000000000;

void ReadRecoil(ObjectReader& r, RecoilSettings& recoil) {
  r.Float("recoilAmount", recoil.recoilAmount, kRecoilAmount);
  r.Float("recoilSpeed", recoil.recoilSpeed, kRecoilSpeed);
  r.Float("recoilReturnSpeed", recoil.recoilReturnSpeed, kRecoilReturn);
}

// A sound the file names must be a clip of the library: an unknown name plays nothing, and the
// gun would fire or reload in silence. `at` is the name's pointer.
void CheckClip(ObjectReader& r, const std::string& at, const std::string& name) {
  const std::vector<std::string> clips = GameClips::Names();
  if (std::find(clips.begin(), clips.end(), name) == clips.end())
    r.context().Report(at, Cat("no clip named ", ObjectReader::Describe(nlohmann::json(name)), " in the clip library"));
}

// The weapon values; each absent key keeps what `weapon` held (its default or the base).
void ReadWeapon(ObjectReader& r, WeaponDef& weapon, Need need) {
  r.Text("currentWeaponName", weapon.currentWeaponName, kMaxNameBytes);
  r.Float("fireRate", weapon.fireRate, kFireRate, need);
  r.Float("startDelay", weapon.startDelay, kDelay);
  r.Int("maxAmmo", weapon.maxAmmo, kMagazine, need);
  r.Float("reloadTime", weapon.reloadTime, kReload, need);
  r.Float("beforReloadTime", weapon.beforReloadTime, kDelay);
  r.Float("AutoFireTime", weapon.AutoFireTime, kDelay);
  r.Int("poolSize", weapon.poolSize, kVoices);
  r.Object("WeaponRecoil", weapon.WeaponRecoil, ReadRecoil);
  r.Object("AirStrikeRecoil", weapon.AirStrikeRecoil, ReadRecoil);
  r.Object("GrenadeShake", weapon.GrenadeShake, ReadRecoil);
  if (r.Texts("FireSoundClip", weapon.FireSoundClip, kFireClips, kMaxNameBytes))
    for (size_t i = 0; i < weapon.FireSoundClip.size(); ++i)
      CheckClip(r, PointerToIndex(r.PointerTo("FireSoundClip"), i), weapon.FireSoundClip[i]);
  // An empty name is an authored silent reload.
  if (r.Text("ReloadSoundClip", weapon.ReloadSoundClip, kMaxNameBytes) && !weapon.ReloadSoundClip.empty())
    CheckClip(r, r.PointerTo("ReloadSoundClip"), weapon.ReloadSoundClip);
  ModelPartsReader::Read(r, "shape", weapon.shape, Need::Optional);
}

void ReadProperties(ObjectReader& r, WeaponProperties& bars) {
  r.Float("Damage", bars.Damage, kBar, Need::Required);
  r.Float("FireRate", bars.FireRate, kBar, Need::Required);
  r.Float("Ammo", bars.Ammo, kBar, Need::Required);
}

constexpr FloatRange kIconPlace{-2000, 2000};  // reference units from the notice's anchor
constexpr FloatRange kIconSize{1, 2000};       // reference units
constexpr FloatRange kIconTurn{-360, 360};     // degrees

void ReadIcon(ObjectReader& r, WeaponClass::IconSettings& icon) {
  r.Float("x", icon.x, kIconPlace);
  r.Float("y", icon.y, kIconPlace);
  r.Float("w", icon.width, kIconSize);
  r.Float("h", icon.height, kIconSize);
  r.Float("rotation", icon.rotation, kIconTurn);
}

void ReadArsenal(ObjectReader& r, WeaponClass& arsenal) {
  r.Text("Name", arsenal.Name, kMaxNameBytes, Need::Required);
  r.Text("Price", arsenal.Price, kMaxPriceBytes, Need::Required);
  r.Bool("unlockedbyAD", arsenal.unlockedbyAD);
  r.Bool("unlockedbyCash", arsenal.unlockedbyCash);
  r.Bool("unlockedbyGold", arsenal.unlockedbyGold);
  r.Bool("UnlockOnProgression", arsenal.UnlockOnProgression);
  r.Object("weaponProperties", arsenal.weaponProperties, ReadProperties, Need::Required);
  if (r.Text("ShootSound", arsenal.ShootSound, kMaxNameBytes) && !arsenal.ShootSound.empty())
    CheckClip(r, r.PointerTo("ShootSound"), arsenal.ShootSound);
  r.Text("WeaponSprite", arsenal.WeaponSprite, kMaxNameBytes);
  r.Text("WeaponObject", arsenal.WeaponObject, kMaxNameBytes);
  r.Object("icon", arsenal.icon, ReadIcon);
}

// A plain decimal whole number 1..kMaxPrice, as the arsenal pays and as a level is numbered.
bool IsWholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 10) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= kMaxPrice;
}

// The arsenal reads a cash or gold price as a whole number and takes anything else as 0, so a
// typo would give the weapon away; a progression unlock names a level by its number.
void CheckPrice(const WeaponClass& arsenal, const std::string& at, ContentContext& context) {
  const bool paid = arsenal.unlockedbyCash || arsenal.unlockedbyGold;
  if ((paid || arsenal.UnlockOnProgression) && !IsWholeNumber(arsenal.Price)) {
    context.Report(PointerToKey(at, "Price"),
                   Cat("expected a whole number 1..", kMaxPrice, paid ? " (the price)" : " (the level)",
                       ", got ", ObjectReader::Describe(nlohmann::json(arsenal.Price))));
  }
}

void CheckCatalogue(const std::vector<WeaponCatalogue::Entry>& entries, size_t minimum,
                    ContentContext& context) {
  if (entries.size() < minimum) {
    context.Report("/weapons",
                   Cat("expected at least ", minimum, minimum == 1 ? " weapon" : " weapons",
                       " (index 0 is the free starter", minimum > 1 ? ", rifle 2 is the daily reward's and the arsenal lesson's" : "",
                       "), got ", entries.size()));
  }
  std::set<std::string> names;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string at = PointerToIndex("/weapons", i);
    CheckPrice(entries[i].arsenal, at, context);
    // Only the starter is owned without being unlocked: any other weapon with no way to unlock
    // it would show an ad button that does nothing.
    const WeaponClass& w = entries[i].arsenal;
    if (i > 0 && !w.unlockedbyAD && !w.unlockedbyCash && !w.unlockedbyGold && !w.UnlockOnProgression) {
      context.Report(at, Cat(ObjectReader::Describe(nlohmann::json(w.Name)),
                             " has no unlock kind (unlockedbyCash, unlockedbyGold, unlockedbyAD or "
                             "UnlockOnProgression); only weapon 0 is owned from the start"));
    }
    // The name is what analytics and the level report tell weapons apart by.
    if (!names.insert(entries[i].arsenal.Name).second) {
      context.Report(
          PointerToKey(at, "Name"),
          Cat(ObjectReader::Describe(nlohmann::json(entries[i].arsenal.Name)), " names another weapon too"));
    }
  }
}

using Entries = std::vector<WeaponCatalogue::Entry>;

// Each entry starts from the family's base, so an entry lists only what sets it apart.
auto FillCatalogue(WeaponType type) {
  return [type](ObjectReader& root, Entries& entries) {
    WeaponDef base;
    base.currentWeaponType = type;
    root.Object(
        "base", base, [](ObjectReader& r, WeaponDef& w) { ReadWeapon(r, w, Need::Optional); },
        Need::Required);
    root.Objects(
        "weapons", entries, kEntries,
        [&base](ObjectReader& r, WeaponCatalogue::Entry& entry) {
          entry.weapon = base;
          ReadArsenal(r, entry.arsenal);
          ReadWeapon(r, entry.weapon, Need::Required);
          if (entry.weapon.currentWeaponName.empty()) entry.weapon.currentWeaponName = entry.arsenal.Name;
        },
        Need::Required);
  };
}

auto CheckCatalogueOf(WeaponType type) {
  const size_t minimum =
      type == WeaponType::Rifle ? WeaponCatalogueLoader::kMinRifles : WeaponCatalogueLoader::kMinShotguns;
  return [minimum](const Entries& entries, ContentContext& context) {
    CheckCatalogue(entries, minimum, context);
  };
}

ContentResult<Entries> LoadCatalogueFile(const std::filesystem::path& file, WeaponType type) {
  return LoadContentFile<Entries>(file, WeaponCatalogueLoader::kVersion, FillCatalogue(type),
                                  CheckCatalogueOf(type));
}

void FillLauncher(ObjectReader& root, WeaponDef& launcher) {
  launcher.currentWeaponType = WeaponType::RPG;
  launcher.maxAmmo = 1;
  ReadWeapon(root, launcher, Need::Optional);
}

// The launcher is fired once per stop and thrown away; its reload only shows the next rocket.
void CheckLauncher(const WeaponDef& launcher, ContentContext& context) {
  if (launcher.maxAmmo != 1) {
    context.Report("/maxAmmo", Cat("expected 1 (the launcher holds one rocket), got ", launcher.maxAmmo));
  }
}

template <class T>
void Take(ContentResult<T>& result, T& out, ContentErrors& errors) {
  if (result) {
    out = std::move(*result.value);
    return;
  }
  errors.insert(errors.end(), std::make_move_iterator(result.errors.begin()),
                std::make_move_iterator(result.errors.end()));
}

}  // namespace

std::filesystem::path WeaponCatalogueLoader::RiflesFile(const std::filesystem::path& contentDir) {
  return contentDir / "weapons" / "rifles.json";
}

std::filesystem::path WeaponCatalogueLoader::ShotgunsFile(const std::filesystem::path& contentDir) {
  return contentDir / "weapons" / "shotguns.json";
}

std::filesystem::path WeaponCatalogueLoader::LauncherFile(const std::filesystem::path& contentDir) {
  return contentDir / "weapons" / "launcher.json";
}

ContentResult<std::vector<WeaponCatalogue::Entry>> WeaponCatalogueLoader::ParseCatalogue(
    std::string_view text, std::string file, WeaponType type) {
  return LoadContentText<Entries>(text, std::move(file), kVersion, FillCatalogue(type),
                                  CheckCatalogueOf(type));
}

ContentResult<WeaponDef> WeaponCatalogueLoader::ParseLauncher(std::string_view text, std::string file) {
  return LoadContentText<WeaponDef>(text, std::move(file), kVersion, FillLauncher, CheckLauncher);
}

ContentResult<WeaponCatalogue> WeaponCatalogueLoader::Load(const std::filesystem::path& contentDir) {
  WeaponCatalogue catalogue;
  ContentErrors errors;
  auto rifles = LoadCatalogueFile(RiflesFile(contentDir), WeaponType::Rifle);
  Take(rifles, catalogue.rifles, errors);
  auto shotguns = LoadCatalogueFile(ShotgunsFile(contentDir), WeaponType::Shotgun);
  Take(shotguns, catalogue.shotguns, errors);
  auto launcher = LoadContentFile<WeaponDef>(LauncherFile(contentDir), kVersion, FillLauncher, CheckLauncher);
  Take(launcher, catalogue.launcher, errors);
  if (!errors.empty()) {
    return ContentResult<WeaponCatalogue>::Failure(std::move(errors));
  }
  return ContentResult<WeaponCatalogue>::Success(std::move(catalogue));
}

}  // namespace gv
