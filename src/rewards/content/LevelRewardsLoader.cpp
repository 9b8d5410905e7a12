/*
 * Turns the loot-box JSON into a LevelRewardsDef and gathers complaints about content that could
 * not work in play. Load and Parse differ in their source alone: both hand the same Read and Check
 * to the content reader, Read for the shape and range of single fields, Check for rules that span
 * fields or entries. CheckAgainst and CheckProgressionGrants run later on a finished definition,
 * because they need the slot count and the weapon catalogues from the caller. Both collect their
 * errors and return them together, so an empty list means the rule holds.
 */
#include "rewards/content/LevelRewardsLoader.hpp"

#include <array>
#include <set>
#include <span>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"
#include "rewards/content/RewardTypeNames.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxSpriteBytes = 128;
constexpr CountRange kEntries{0, 64};
constexpr CountRange kItems{0, 32};  // the slot count is checked against the layout
constexpr IntRange kAmount{0, 1000000};
constexpr IntRange kWeaponIndex{0, 1000};

// RPG stays readable as a name so that Check can refuse it with its own reason, not as an unknown
// word.
constexpr std::array<EnumName<WeaponType>, 3> kWeaponTypes{{
    {"Rifle", WeaponType::Rifle},
    {"Shotgun", WeaponType::Shotgun},
    {"RPG", WeaponType::RPG},
}};

// Type and icon are demanded of every item. Whether the amount or the weapon fields matter depends
// on the type, so Check judges those once the whole item has been read.
void ReadReward(ObjectReader& r, SingleReward& item) {
  r.Text("name", item.name, kMaxNameBytes);
  r.Enum("type", item.type, RewardTypeNames(), Need::Required);
  r.Text("icon", item.icon, kMaxSpriteBytes, Need::Required);
  r.Int("amount", item.amount, kAmount);
  r.Enum("weaponType", item.weaponType, std::span<const EnumName<WeaponType>>(kWeaponTypes));
  r.Int("WeaponIndex", item.WeaponIndex, kWeaponIndex);
}

void Read(ObjectReader& root, LevelRewardsDef& def) {
  root.Objects("levelRewards", def.levelRewards, kEntries,
               [](ObjectReader& r, LevelRewardData& entry) {
                 // Both ends are inclusive: with kLevelCount at 36, levels 0 to 35 are accepted.
                 r.Int("level", entry.level, {0, LevelRewardsLoader::kLevelCount - 1}, Need::Required);
                 r.Objects("rewards", entry.rewards, kItems, ReadReward, Need::Required);
               },
               Need::Required);
}

// Builds the JSON pointer to one item from zero-based indices: entry 2, item 0 gives
// /levelRewards/2/rewards/0.
std::string ItemPointer(size_t entry, size_t item) {
  return PointerToIndex(PointerToKey(PointerToIndex("/levelRewards", entry), "rewards"), item);
}

void Check(const LevelRewardsDef& def, ContentContext& context) {
  std::set<int> seen;
  for (size_t i = 0; i < def.levelRewards.size(); ++i) {
    const LevelRewardData& entry = def.levelRewards[i];
    // The insert fails when the level is already in the set, so the repeat is reported and not the
    // first entry. Levels 3, 5, 3 give one report, at /levelRewards/2/level.
    if (!seen.insert(entry.level).second)
      context.Report(PointerToKey(PointerToIndex("/levelRewards", i), "level"),
                     Cat("level ", entry.level, " is listed twice: only its first entry would ever be shown"));
    for (size_t j = 0; j < entry.rewards.size(); ++j) {
      const SingleReward& item = entry.rewards[j];
      const std::string at = ItemPointer(i, j);
      // A weapon item is judged by its weaponType and its amount is ignored; the other types are
      // judged by amount alone. The range kAmount lets 0 through, so a Cash item of 0 is caught in
      // the second branch.
      if (item.type == RewardType::Weapon) {
        if (item.weaponType == WeaponType::RPG)
          context.Report(PointerToKey(at, "weaponType"), "a launcher item pays nothing: expected Rifle or Shotgun");
      } else if (item.amount <= 0) {
        context.Report(PointerToKey(at, "amount"),
                       Cat("a ", RewardTypeName(item.type), " item needs a positive amount, got ", item.amount));
      }
    }
  }
}

}  // namespace

ContentResult<LevelRewardsDef> LevelRewardsLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<LevelRewardsDef>(file, kVersion, Read, Check);
}

ContentResult<LevelRewardsDef> LevelRewardsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<LevelRewardsDef>(text, std::move(file), kVersion, Read, Check);
}

ContentErrors LevelRewardsLoader::CheckAgainst(const LevelRewardsDef& def, size_t slotCount, size_t rifleCount,
                                               size_t shotgunCount, const std::string& file) {
  ContentErrors errors;
  for (size_t i = 0; i < def.levelRewards.size(); ++i) {
    const LevelRewardData& entry = def.levelRewards[i];
    // An entry that fills the slots exactly is accepted; with 6 slots, the seventh item brings the
    // error.
    if (entry.rewards.size() > slotCount)
      errors.push_back({file, PointerToKey(PointerToIndex("/levelRewards", i), "rewards"),
                        Cat("level ", entry.level, " gives ", entry.rewards.size(),
                            " items, but the reward screen has only ", slotCount, " slots")});
    for (size_t j = 0; j < entry.rewards.size(); ++j) {
      const SingleReward& item = entry.rewards[j];
      // Launchers have no count to be compared with here, and Check has already refused them.
      if (item.type != RewardType::Weapon || item.weaponType == WeaponType::RPG) continue;
      const bool rifle = item.weaponType == WeaponType::Rifle;
      const size_t count = rifle ? rifleCount : shotgunCount;
      // Indices are zero-based: with 5 rifles, 0 to 4 pass and 5 is reported. The sign is tested
      // before the cast, since a negative value would wrap to a huge unsigned one.
      if (item.WeaponIndex < 0 || static_cast<size_t>(item.WeaponIndex) >= count)
        errors.push_back({file, PointerToKey(ItemPointer(i, j), "WeaponIndex"),
                          Cat("no ", rifle ? "rifle " : "shotgun ", item.WeaponIndex, " in the catalogue (",
                              count, rifle ? " rifles)" : " shotguns)")});
    }
  }
  return errors;
}

ContentErrors LevelRewardsLoader::CheckProgressionGrants(const LevelRewardsDef& def, const WeaponCatalogue& weapons,
                                                         const std::string& riflesFile,
                                                         const std::string& shotgunsFile, const std::string& file) {
  // The family is part of the key because rifle 2 and shotgun 2 are different weapons with the
  // same index.
  std::set<std::pair<WeaponType, int>> granted;
  for (const LevelRewardData& entry : def.levelRewards)
    for (const SingleReward& item : entry.rewards)
      if (item.type == RewardType::Weapon) granted.insert({item.weaponType, item.WeaponIndex});
  ContentErrors errors;
  // A weapon's position in its family's list is the number that WeaponIndex refers to, so
  // reordering a catalogue changes which weapon a level gives and what this check finds.
  auto check = [&](const std::vector<WeaponCatalogue::Entry>& family, WeaponType type, const std::string& in) {
    for (size_t i = 0; i < family.size(); ++i) {
      const WeaponClass& w = family[i].arsenal;
      // Sold some other way first (cash, gold): the progression flag is never reached.
      if (!w.UnlockOnProgression || w.unlockedbyCash || w.unlockedbyGold) continue;
      if (granted.count({type, static_cast<int>(i)})) continue;
      errors.push_back({in, PointerToIndex("/weapons", i),
                        Cat(ObjectReader::Describe(nlohmann::json(w.Name)), " is unlocked by progression, but no level of ",
                            file, " gives ", type == WeaponType::Rifle ? "rifle " : "shotgun ", i)});
    }
  };
  check(weapons.rifles, WeaponType::Rifle, riflesFile);
  check(weapons.shotguns, WeaponType::Shotgun, shotgunsFile);
  return errors;
}

}  // namespace gv
