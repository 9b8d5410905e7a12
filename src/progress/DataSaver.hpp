#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.hpp"
#include "progress/Pref.hpp"

namespace gv {

// The player's persistent progress: the only way game code reaches stored progress. Class-level
// members only. Each property reads or writes the installed preference store on every access (the
// store's memory cache makes that cheap), so a value written by one scene is seen by all:
//   DataSaver::Cash = DataSaver::Cash - price;   if (DataSaver::Heptic == 1) ...
// The key texts below are the save format of the game: never change one. Values are not validated:
// callers check counts and indices they read (an index out of range falls back to 0 at the caller).
class DataSaver {
 public:
  // [SECTION] Key texts. Most equal their field's name; ShouldPlayLvl6TutorialNowString does not.
  static constexpr std::string_view CashString = "CashString";
  static constexpr std::string_view GoldString = "GoldString";
  static constexpr std::string_view currentLevelString = "currentLevelString";
  static constexpr std::string_view GlobalLevelString = "GlobalLevelString";
  static constexpr std::string_view currentWeaponSlot1String = "currentWeaponSlot1String";
  static constexpr std::string_view currentWeaponSlot2String = "currentWeaponSlot2String";
  static constexpr std::string_view SecondWeaponSlotString = "SecondWeaponSlotString";
  static constexpr std::string_view GrenadeCountString = "GrenadeCountString";
  static constexpr std::string_view AirstrikeCountString = "AirstrikeCountString";
  static constexpr std::string_view MedkitCountString = "MedkitCountString";
  static constexpr std::string_view TouchSensitivityString = "TouchSensitivityString";
  static constexpr std::string_view SoundsString = "SoundsString";
  static constexpr std::string_view MusicString = "MusicString";
  static constexpr std::string_view HepticString = "HepticString";
  static constexpr std::string_view AimAssistString = "AimAssistString";
  static constexpr std::string_view AirstrikeFiredOnceString = "AirstrikeFiredOnceString";
  static constexpr std::string_view PPAcceptedString = "PPAcceptedString";
  static constexpr std::string_view CharacterSelectString = "CharacterSelectString";
  static constexpr std::string_view SpinCountString = "SpinCountString";
  static constexpr std::string_view SpinTimeString = "SpinTimeString";
  static constexpr std::string_view ClaimedDayString = "ClaimedDayString";
  static constexpr std::string_view LastClaimTimeString = "LastClaimTimeString";
  static constexpr std::string_view HeadShotsString = "HeadShotsString";
  static constexpr std::string_view EnemyKillsString = "EnemyKillsString";
  static constexpr std::string_view BuyThreeWeaponsString = "BuyThreeWeaponsString";
  static constexpr std::string_view LuckySpinStartTimeString = "LuckySpinStartTimeString";
  static constexpr std::string_view AchievementsStartTimeString = "AchievementsStartTimeString";
  static constexpr std::string_view DailyRewardStartTimeString = "DailyRewardStartTimeString";
  static constexpr std::string_view DailyRewardUnlockedString = "DailyRewardUnlockedString";
  static constexpr std::string_view FirstSessionString = "FirstSessionString";
  static constexpr std::string_view CashResetKey = "Cash_Reward_Reset";
  static constexpr std::string_view GoldResetKey = "Gold_Reward_Reset";
  static constexpr std::string_view ShouldPlayLvl6TutorialNowString = "ShouldPlayTutorialNowString";
  static constexpr std::string_view TutorialLvl6CompleteString = "TutorialLvl6CompleteString";
  static constexpr std::string_view RemoteValuesUrlString = "RemoteValuesUrlString";
  // The comfort and accessibility settings (ComfortRules reads them).
  static constexpr std::string_view AimSensitivityString = "AimSensitivityString";
  static constexpr std::string_view InvertAimYString = "InvertAimYString";
  static constexpr std::string_view FieldOfViewBonusString = "FieldOfViewBonusString";
  static constexpr std::string_view CameraShakeString = "CameraShakeString";
  static constexpr std::string_view SlowMotionCamerasString = "SlowMotionCamerasString";
  static constexpr std::string_view AimAssistStrengthString = "AimAssistStrengthString";
  static constexpr std::string_view SubtitlesString = "SubtitlesString";
  static constexpr std::string_view ColourPaletteString = "ColourPaletteString";
  // Reserved: no part of the game reads or writes them, but their keys stay taken.
  static constexpr std::string_view DiamondString = "DiamondString";
  static constexpr std::string_view LocalAdIntervalString = "LocalAdIntervalString";
  static constexpr std::string_view ConsentEnabledString = "ConsentEnabledString";

  // Indexed keys: the prefix followed by the decimal index ("RifleUnlockedString3") or, for
  // achievements, by the id text.
  static constexpr std::string_view RifleUnlockedString = "RifleUnlockedString";
  static constexpr std::string_view ShotgunUnlockedString = "ShotgunUnlockedString";
  static constexpr std::string_view CharacterUnlockString = "CharacterUnlockString";
  static constexpr std::string_view CharacterUpgradeString = "CharacterUpgradeString";
  static constexpr std::string_view CharacterHealthString = "CharacterHealth_";
  static constexpr std::string_view CharacterStaminaString = "CharacterStamina_";
  static constexpr std::string_view CharacterSpeedString = "CharacterSpeedString_";
  static constexpr std::string_view CharacterAccuracyString = "CharacterAccuracyString_";
  static constexpr std::string_view AchievementClaimedString = "AchievementClaimedString";
  // The controls' bindings, by action name ("PadBinding_Grenade" = "Y", "KeyBinding_Grenade" =
  // "G"): see progress/ControlBindings.
  static constexpr std::string_view PadBindingString = "PadBinding_";
  static constexpr std::string_view KeyBindingString = "KeyBinding_";

  // [SECTION] Scalar properties with their defaults (the value read while the key is absent).
  inline static constinit IntPref Cash{CashString, 0, PrefFormat::Count};
  inline static constinit IntPref Gold{GoldString, 0, PrefFormat::Count};
  inline static constinit IntPref currentLevel{currentLevelString, 0};
  inline static constinit IntPref GlobalLevels{GlobalLevelString, 0};
  inline static constinit IntPref currentWeaponSlot1{currentWeaponSlot1String, 0};
  inline static constinit IntPref currentWeaponSlot2{currentWeaponSlot2String, 0};
  inline static constinit IntPref SecondWeaponSlot{SecondWeaponSlotString, 0};
  inline static constinit IntPref GrenadeCount{GrenadeCountString, 3, PrefFormat::Count};
  inline static constinit IntPref AirstrikeCount{AirstrikeCountString, 2, PrefFormat::Count};
  inline static constinit IntPref MedkitCount{MedkitCountString, 1, PrefFormat::Count};
  inline static constinit FloatPref TouchSensitivity{TouchSensitivityString, 3.0f};
  inline static constinit FloatPref Sounds{SoundsString, 1.0f};   // volume 0..1
  inline static constinit FloatPref Music{MusicString, 0.4f};     // volume 0..1
  inline static constinit IntPref Heptic{HepticString, 1};        // 1 on, 0 off
  inline static constinit IntPref AimAssist{AimAssistString, 1};  // 1 on, 0 off
  inline static constinit IntPref AirstrikeFiredOnce{AirstrikeFiredOnceString, 0};
  inline static constinit IntPref PPAccepted{PPAcceptedString, 0};
  inline static constinit IntPref SelectedCharacter{CharacterSelectString, 0};
  inline static constinit IntPref SpinCount{SpinCountString, 0, PrefFormat::Count};
  inline static constinit StringPref SpinTime{SpinTimeString, "", PrefFormat::MomentText};
  inline static constinit IntPref ClaimedDay{ClaimedDayString, 0};
  inline static constinit StringPref LastClaimTime{LastClaimTimeString, "", PrefFormat::DateStamp};
  inline static constinit IntPref HeadShots{HeadShotsString, 0, PrefFormat::Count};
  inline static constinit IntPref EnemyKills{EnemyKillsString, 0, PrefFormat::Count};
  inline static constinit IntPref BuyThreeWeapons{BuyThreeWeaponsString, 0, PrefFormat::Count};
  // UTC tick counts of the moment each feature was first seen; empty until then.
  inline static constinit StringPref LuckySpinStartTime{LuckySpinStartTimeString, "", PrefFormat::TicksText};
  inline static constinit StringPref AchievementsStartTime{AchievementsStartTimeString, "",
                                                           PrefFormat::TicksText};
  inline static constinit StringPref DailyRewardStartTime{DailyRewardStartTimeString, "",
                                                          PrefFormat::TicksText};
  inline static constinit BoolPref DailyRewardUnlocked{DailyRewardUnlockedString, false};
  inline static constinit IntPref FirstSession{FirstSessionString, 0};
  // The shop's free-reward ladders; these keys have no field of their own.
  inline static constinit IntPref ClaimedCashIndex{"ClaimedCashIndex", 0};
  inline static constinit BoolPref wasCashCoolDownActive{"WasCashCooldown", false};
  inline static constinit DateTimePref CashResetTime{CashResetKey, DateTime::MinValue()};
  inline static constinit IntPref ClaimedGoldIndex{"ClaimedGoldIndex", 0};
  inline static constinit BoolPref wasGoldCoolDownActive{"WasGoldCooldown", false};
  inline static constinit DateTimePref GoldResetTime{GoldResetKey, DateTime::MinValue()};
  inline static constinit BoolPref ShouldPlayLvl6TutorialNow{ShouldPlayLvl6TutorialNowString, false};
  inline static constinit BoolPref TutorialLvl6Complete{TutorialLvl6CompleteString, false};
  // A maker's setting, not progress: the remote-values server (http or https), empty for none.
  inline static constinit StringPref RemoteValuesUrl{RemoteValuesUrlString, ""};
  // Comfort: the mouse's and pad's aim (crosshair units a pixel, apart from the touch's), its
  // vertical invert (1), the lens widened by 0..15 degrees, camera shake and slow-motion cameras
  // (2 full, 1 reduced, 0 off), the assist's strength while AimAssist is 1 (0 off, 1 weak,
  // 2 normal, 3 strong), subtitles (1 on), the HUD's palette (0 the game's, 1..3 colour-blind safe).
  inline static constinit FloatPref AimSensitivity{AimSensitivityString, 3.0f};
  inline static constinit IntPref InvertAimY{InvertAimYString, 0};
  inline static constinit FloatPref FieldOfViewBonus{FieldOfViewBonusString, 0.0f};
  inline static constinit IntPref CameraShake{CameraShakeString, 2};
  inline static constinit IntPref SlowMotionCameras{SlowMotionCamerasString, 2};
  inline static constinit IntPref AimAssistStrength{AimAssistStrengthString, 2};
  inline static constinit IntPref Subtitles{SubtitlesString, 0};
  inline static constinit IntPref ColourPalette{ColourPaletteString, 0};
  inline static constinit IntPref Diamond{DiamondString, 0};
  inline static constinit IntPref LocalAdInterval{LocalAdIntervalString, -1};
  inline static constinit IntPref ConsentEnabled{ConsentEnabledString, 0};

  // [SECTION] Indexed values. Absent keys read as 0 (false).
  // The rifle and the shotgun of index 0 are always owned: every call of the getter first stores 1
  // under index 0 when that key is absent, whatever index it is asked for.
  static int32_t GetRifleUnlocked(int32_t rifleIndex);
  static void SetRifleUnlocked(int32_t rifleIndex);  // stores 1
  static int32_t GetShotgunUnlocked(int32_t ShotgunIndex);
  static void SetShotgunUnlocked(int32_t ShotgunIndex);  // stores 1
  // Character 0 is owned: asking for index 0 stores 1 under it when absent. Other indices write nothing.
  static int32_t GetCharacterUnlock(int32_t index);
  static void SetCharacterUnlock(int32_t index);  // stores 1
  static int32_t GetCharacterUpgradeLevel(int32_t index);
  static void SetCharacterUpgradeLevel(int32_t index, int32_t level);
  // Character statistics; 0 means the character's base value applies.
  static int32_t GetCharacterHealth(int32_t index);
  static void SetCharacterHealth(int32_t index, int32_t value);
  static int32_t GetCharacterStamina(int32_t index);
  static void SetCharacterStamina(int32_t index, int32_t value);
  static int32_t GetCharacterSpeed(int32_t index);
  static void SetCharacterSpeed(int32_t index, int32_t value);
  static int32_t GetCharacterAccuracy(int32_t index);
  static void SetCharacterAccuracy(int32_t index, int32_t value);
  static bool IsAchievementClaimed(std::string_view id);
  static void MarkAchievementAsClaimed(std::string_view id);  // stores 1

  // [SECTION] Level counts of the three level environments.
  static constexpr int32_t DesertEnvMaxLvls = 10;
  static constexpr int32_t ValkyrieEnvMaxLvls = 10;
  static constexpr int32_t FavelaEnvMaxLvls = 5;

  // [SECTION] Transient flags: one-shot intents from the gameplay scene to the menu, never stored.
  inline static bool comingFromGameplayAfterMissionComplete = false;
  inline static bool isMissionCompleteScreenLevel = false;
  inline static bool comingFromGameplayToArsenal = false;
  inline static bool isComingFromSplash = false;

  // [SECTION] The key table as data, built from the properties above (for `gunvale prefs`).
  enum class Suffix { Index, Id };  // a decimal int32 index, or any id text
  struct IndexedKeyInfo {
    std::string_view prefix;
    PrefFormat format;
    Suffix suffix;
  };
  static std::span<const PrefKeyInfo> ScalarKeys();
  static std::span<const IndexedKeyInfo> IndexedKeys();
  // The row for `key`: a scalar key, or a prefix with a valid suffix ("CharacterHealth_2",
  // whose default is 0). Nullopt for a key the game does not know.
  static std::optional<PrefKeyInfo> LookUpKey(std::string_view key);
};

}  // namespace gv
