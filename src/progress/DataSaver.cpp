/*
 * Reads and writes the progress values whose keys end in an index or an id, and describes the
 * known keys as data. The accessors join a prefix and a suffix and go straight to Prefs, with no
 * copy held here. Some getters also write, since they first make sure the starter item is owned.
 * LookUpKey ties the two tables together: it tries the scalar keys by exact text, then the
 * prefixes, and gives the matching key's format and default.
 */
#include "progress/DataSaver.hpp"

#include <charconv>
#include <cstring>

#include "platform/prefs/Prefs.hpp"

namespace gv {
namespace {

// An indexed key built on the stack ("RifleUnlockedString" + "-12"): reads cost no allocation.
class IndexedKey {
 public:
  // to_chars writes the digits after the prefix and returns their end, so the distance from text_
  // is the length of the whole key: "CharacterHealth_" (16) with index 12 gives 18. No terminator
  // is written; size_ alone marks the end. A longer prefix than the present ones means checking
  // the size of text_ again.
  IndexedKey(std::string_view prefix, int32_t index) {
    std::memcpy(text_, prefix.data(), prefix.size());
    size_ =
        static_cast<size_t>(std::to_chars(text_ + prefix.size(), text_ + sizeof text_, index).ptr - text_);
  }
  // The view points into this object and must not outlive it. A temporary passed straight to a
  // Prefs call lasts until the full expression ends, which is how the helpers below use it.
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[48];  // the longest prefix (24) and an int32 (11)
  size_t size_;
};

// Stores 1 under prefix + "0" when that key is absent: the starter item is always owned.
void EnsureStarterOwned(std::string_view prefix) {
  const IndexedKey starter(prefix, 0);
  // Writes only when the key is absent, so a value already stored, even 0, stays as it is.
  if (!Prefs::HasKey(starter)) Prefs::SetInt(starter, 1);
}

int32_t ReadIndexed(std::string_view prefix, int32_t index) {
  return Prefs::GetInt(IndexedKey(prefix, index), 0);
}
void WriteIndexed(std::string_view prefix, int32_t index, int32_t value) {
  Prefs::SetInt(IndexedKey(prefix, index), value);
}

// The decimal text of an int32 exactly as key building writes it: no sign but '-', no leading zero.
bool IsIndexText(std::string_view text) {
  int32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" parses but ends early and
  // is refused here. An empty text or a number too large for an int32 fails through ec.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  // Writing the value back and comparing catches other spellings of the same number: "007" parses
  // to 7 but is rewritten as "7", and "-0" as "0". The accessors would never build such keys.
  return IndexedKey("", value) == text;
}

}  // namespace

int32_t DataSaver::GetRifleUnlocked(int32_t rifleIndex) {
  EnsureStarterOwned(RifleUnlockedString);
  return ReadIndexed(RifleUnlockedString, rifleIndex);
}
void DataSaver::SetRifleUnlocked(int32_t rifleIndex) { WriteIndexed(RifleUnlockedString, rifleIndex, 1); }

int32_t DataSaver::GetShotgunUnlocked(int32_t ShotgunIndex) {
  EnsureStarterOwned(ShotgunUnlockedString);
  return ReadIndexed(ShotgunUnlockedString, ShotgunIndex);
}
void DataSaver::SetShotgunUnlocked(int32_t ShotgunIndex) {
  WriteIndexed(ShotgunUnlockedString, ShotgunIndex, 1);
}

int32_t DataSaver::GetCharacterUnlock(int32_t index) {
  if (index == 0) EnsureStarterOwned(CharacterUnlockString);
  return ReadIndexed(CharacterUnlockString, index);
}
void DataSaver::SetCharacterUnlock(int32_t index) { WriteIndexed(CharacterUnlockString, index, 1); }

int32_t DataSaver::GetCharacterUpgradeLevel(int32_t index) {
  return ReadIndexed(CharacterUpgradeString, index);
}
void DataSaver::SetCharacterUpgradeLevel(int32_t index, int32_t level) {
  WriteIndexed(CharacterUpgradeString, index, level);
}

int32_t DataSaver::GetCharacterHealth(int32_t index) { return ReadIndexed(CharacterHealthString, index); }
void DataSaver::SetCharacterHealth(int32_t index, int32_t value) {
  WriteIndexed(CharacterHealthString, index, value);
}

int32_t DataSaver::GetCharacterStamina(int32_t index) { return ReadIndexed(CharacterStaminaString, index); }
void DataSaver::SetCharacterStamina(int32_t index, int32_t value) {
  WriteIndexed(CharacterStaminaString, index, value);
}

int32_t DataSaver::GetCharacterSpeed(int32_t index) { return ReadIndexed(CharacterSpeedString, index); }
void DataSaver::SetCharacterSpeed(int32_t index, int32_t value) {
  WriteIndexed(CharacterSpeedString, index, value);
}

int32_t DataSaver::GetCharacterAccuracy(int32_t index) { return ReadIndexed(CharacterAccuracyString, index); }
void DataSaver::SetCharacterAccuracy(int32_t index, int32_t value) {
  WriteIndexed(CharacterAccuracyString, index, value);
}

bool DataSaver::IsAchievementClaimed(std::string_view id) {
  // The key is a std::string because an id has no length limit that would fit IndexedKey's fixed
  // buffer. Only a stored 1 counts as claimed.
  return Prefs::GetInt(std::string(AchievementClaimedString).append(id), 0) == 1;
}
void DataSaver::MarkAchievementAsClaimed(std::string_view id) {
  Prefs::SetInt(std::string(AchievementClaimedString).append(id), 1);
}

std::span<const PrefKeyInfo> DataSaver::ScalarKeys() {
  // Built on the first call and kept, so the returned span stays valid for later callers. The list
  // is kept by hand: a scalar property left out of it is unknown to LookUpKey.
  static const std::vector<PrefKeyInfo> table{
      Cash.Info(),
      Gold.Info(),
      currentLevel.Info(),
      GlobalLevels.Info(),
      currentWeaponSlot1.Info(),
      currentWeaponSlot2.Info(),
      SecondWeaponSlot.Info(),
      GrenadeCount.Info(),
      AirstrikeCount.Info(),
      MedkitCount.Info(),
      TouchSensitivity.Info(),
      Sounds.Info(),
      Music.Info(),
      Heptic.Info(),
      AimAssist.Info(),
      AirstrikeFiredOnce.Info(),
      PPAccepted.Info(),
      SelectedCharacter.Info(),
      SpinCount.Info(),
      SpinTime.Info(),
      ClaimedDay.Info(),
      LastClaimTime.Info(),
      HeadShots.Info(),
      EnemyKills.Info(),
      BuyThreeWeapons.Info(),
      LuckySpinStartTime.Info(),
      AchievementsStartTime.Info(),
      DailyRewardStartTime.Info(),
      DailyRewardUnlocked.Info(),
      FirstSession.Info(),
      ClaimedCashIndex.Info(),
      wasCashCoolDownActive.Info(),
      CashResetTime.Info(),
      ClaimedGoldIndex.Info(),
      wasGoldCoolDownActive.Info(),
      GoldResetTime.Info(),
      ShouldPlayLvl6TutorialNow.Info(),
      TutorialLvl6Complete.Info(),
      RemoteValuesUrl.Info(),
      AimSensitivity.Info(),
      InvertAimY.Info(),
      FieldOfViewBonus.Info(),
      CameraShake.Info(),
      SlowMotionCameras.Info(),
      AimAssistStrength.Info(),
      Subtitles.Info(),
      ColourPalette.Info(),
      Diamond.Info(),
      LocalAdInterval.Info(),
      ConsentEnabled.Info(),
  };
  return table;
}

std::span<const DataSaver::IndexedKeyInfo> DataSaver::IndexedKeys() {
  // No prefix here begins with another, so at most one row can match a key. Keep that true when
  // adding one, as LookUpKey takes the first row that fits.
  static constexpr IndexedKeyInfo table[] = {
      {RifleUnlockedString, PrefFormat::Int, Suffix::Index},
      {ShotgunUnlockedString, PrefFormat::Int, Suffix::Index},
      {CharacterUnlockString, PrefFormat::Int, Suffix::Index},
      {CharacterUpgradeString, PrefFormat::Int, Suffix::Index},
      {CharacterHealthString, PrefFormat::Int, Suffix::Index},
      {CharacterStaminaString, PrefFormat::Int, Suffix::Index},
      {CharacterSpeedString, PrefFormat::Int, Suffix::Index},
      {CharacterAccuracyString, PrefFormat::Int, Suffix::Index},
      {AchievementClaimedString, PrefFormat::Bool, Suffix::Id},
      {PadBindingString, PrefFormat::String, Suffix::Id},
      {KeyBindingString, PrefFormat::String, Suffix::Id},
  };
  return table;
}

std::optional<PrefKeyInfo> DataSaver::LookUpKey(std::string_view key) {
  for (const PrefKeyInfo& info : ScalarKeys()) {
    if (info.key == key) return info;
  }
  for (const IndexedKeyInfo& indexed : IndexedKeys()) {
    if (!key.starts_with(indexed.prefix)) continue;
    const std::string_view suffix = key.substr(indexed.prefix.size());
    // An Id suffix is taken as it stands, even an empty one. An Index suffix must be spelled as
    // IndexedKey writes it: "CharacterHealth_2" matches, "CharacterHealth_02" does not and ends as
    // nullopt.
    if (indexed.suffix == Suffix::Id || IsIndexText(suffix)) {
      if (indexed.format == PrefFormat::String) return PrefKeyInfo{key, indexed.format, PrefValue(std::string{})};
      // Bool rows get an int32 default too, in line with IsAchievementClaimed, which reads its
      // flag as an int with default 0.
      return PrefKeyInfo{key, indexed.format, PrefValue(int32_t{0})};
    }
  }
  return std::nullopt;
}

}  // namespace gv
