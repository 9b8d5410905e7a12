/*
 * Pins down how saved progress and settings are stored: key texts, value kinds, defaults, and what
 * a read gives when the stored value is absent or malformed. The static fields and index-based
 * getters of DataSaver go through Prefs to whichever store is installed, so the tests write on one
 * side and check on the other. SetUp installs the store before a test touches a field. One test
 * swaps in a further store for each of its cases.
 */
#include "progress/DataSaver.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/prefs/Prefs.hpp"

namespace gv {
namespace {

// Every test starts from a fresh install: an empty in-memory store.
class DataSaverTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::Install(store.get()); }
  // Runs before the fixture's members are destroyed, so Prefs lets go of the store while it still
  // exists.
  void TearDown() override { Prefs::Install(nullptr); }

  // Kept within reach of the tests so they can plant raw values and read back what was stored
  // without going through DataSaver. GoogleTest builds a new fixture object per test, which is
  // what makes the store empty each time.
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
};

struct ExpectedKey {
  PrefFormat format;
  PrefValue defaultValue;
};

TEST_F(DataSaverTest, TheKeyTableHoldsEveryStoredKeyWithItsKindAndDefault) {
  using F = PrefFormat;
  // Written out by hand rather than derived from the table, so a changed key text, kind or default
  // fails here. Existing saves are found by these exact texts, and after a rename the old value
  // would no longer be read.
  const std::map<std::string, ExpectedKey> expected{
      {"CashString", {F::Count, 0}},
      {"GoldString", {F::Count, 0}},
      {"currentLevelString", {F::Int, 0}},
      {"GlobalLevelString", {F::Int, 0}},
      {"currentWeaponSlot1String", {F::Int, 0}},
      {"currentWeaponSlot2String", {F::Int, 0}},
      {"SecondWeaponSlotString", {F::Int, 0}},
      {"GrenadeCountString", {F::Count, 3}},
      {"AirstrikeCountString", {F::Count, 2}},
      {"MedkitCountString", {F::Count, 1}},
      {"TouchSensitivityString", {F::Float, 3.0f}},
      {"SoundsString", {F::Float, 1.0f}},
      {"MusicString", {F::Float, 0.4f}},
      {"HepticString", {F::Int, 1}},
      {"AimAssistString", {F::Int, 1}},
      {"AirstrikeFiredOnceString", {F::Int, 0}},
      {"PPAcceptedString", {F::Int, 0}},
      {"CharacterSelectString", {F::Int, 0}},
      {"SpinCountString", {F::Count, 0}},
      {"SpinTimeString", {F::MomentText, ""}},
      {"ClaimedDayString", {F::Int, 0}},
      {"LastClaimTimeString", {F::DateStamp, ""}},
      {"HeadShotsString", {F::Count, 0}},
      {"EnemyKillsString", {F::Count, 0}},
      {"BuyThreeWeaponsString", {F::Count, 0}},
      {"LuckySpinStartTimeString", {F::TicksText, ""}},
      {"AchievementsStartTimeString", {F::TicksText, ""}},
      {"DailyRewardStartTimeString", {F::TicksText, ""}},
      {"DailyRewardUnlockedString", {F::Bool, 0}},
      {"FirstSessionString", {F::Int, 0}},
      {"ClaimedCashIndex", {F::Int, 0}},
      {"WasCashCooldown", {F::Bool, 0}},
      {"Cash_Reward_Reset", {F::DateTime, ""}},
      {"ClaimedGoldIndex", {F::Int, 0}},
      {"WasGoldCooldown", {F::Bool, 0}},
      {"Gold_Reward_Reset", {F::DateTime, ""}},
      {"ShouldPlayTutorialNowString", {F::Bool, 0}},
      {"TutorialLvl6CompleteString", {F::Bool, 0}},
      {"RemoteValuesUrlString", {F::String, std::string()}},
      {"AimSensitivityString", {F::Float, 3.0f}},
      {"InvertAimYString", {F::Int, 0}},
      {"FieldOfViewBonusString", {F::Float, 0.0f}},
      {"CameraShakeString", {F::Int, 2}},
      {"SlowMotionCamerasString", {F::Int, 2}},
      {"AimAssistStrengthString", {F::Int, 2}},
      {"SubtitlesString", {F::Int, 0}},
      {"ColourPaletteString", {F::Int, 0}},
      {"DiamondString", {F::Int, 0}},
      {"LocalAdIntervalString", {F::Int, -1}},
      {"ConsentEnabledString", {F::Int, 0}},
  };
  std::map<std::string, ExpectedKey> actual;
  for (const PrefKeyInfo& info : DataSaver::ScalarKeys()) {
    // emplace refuses a key that is already present, so a duplicate is reported by name here; a
    // plain assignment would overwrite the first entry silently.
    EXPECT_TRUE(actual.emplace(std::string(info.key), ExpectedKey{info.format, info.defaultValue}).second)
        << "key used twice: " << info.key;
  }
  // With equal sizes, and each expected key found below, the two sets are identical, so a key
  // added only to the table fails as well.
  ASSERT_EQ(actual.size(), expected.size());
  for (const auto& [key, want] : expected) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(actual.count(key));
    EXPECT_EQ(actual.at(key).format, want.format);
    EXPECT_EQ(actual.at(key).defaultValue, want.defaultValue);
  }
}

TEST_F(DataSaverTest, AFreshInstallReadsTheDefaultsAndStoresNothing) {
  EXPECT_EQ(DataSaver::GrenadeCount, 3);
  EXPECT_EQ(DataSaver::AirstrikeCount, 2);
  EXPECT_EQ(DataSaver::MedkitCount, 1);
  EXPECT_EQ(DataSaver::Sounds, 1.0f);
  EXPECT_EQ(DataSaver::Music, 0.4f);
  EXPECT_EQ(DataSaver::TouchSensitivity, 3.0f);
  EXPECT_EQ(DataSaver::Heptic, 1);
  EXPECT_EQ(DataSaver::AimAssist, 1);
  EXPECT_EQ(DataSaver::LocalAdInterval, -1);
  EXPECT_EQ(DataSaver::Cash, 0);
  EXPECT_EQ(DataSaver::SpinTime.Get(), "");
  EXPECT_FALSE(DataSaver::DailyRewardUnlocked);
  EXPECT_EQ(DataSaver::CashResetTime.Get(), DateTime::MinValue());
  EXPECT_EQ(DataSaver::GetCharacterHealth(3), 0);
  EXPECT_FALSE(DataSaver::IsAchievementClaimed("first"));
  // Checked last so that it covers the reads above: a default is returned, not written back.
  EXPECT_TRUE(store->Entries().empty());
}

TEST_F(DataSaverTest, CountersAreReadAdjustedAndWrittenBack) {
  DataSaver::Cash = 500;
  const int price = 120;
  DataSaver::Cash = DataSaver::Cash - price;
  DataSaver::Gold = DataSaver::Cash;  // copies the value, not the key
  EXPECT_EQ(store->GetInt("CashString", 0), 380);
  EXPECT_EQ(store->GetInt("GoldString", 0), 380);
  EXPECT_EQ(DataSaver::CashString, "CashString");
}

TEST_F(DataSaverTest, StarterWeaponsAndCharacterAreOwnedOnFirstRead) {
  // Asking about rifle 5 also records rifle 0 as owned, while rifle 5 itself gets no entry.
  EXPECT_EQ(DataSaver::GetRifleUnlocked(5), 0);
  EXPECT_EQ(store->GetInt("RifleUnlockedString0", 0), 1);
  EXPECT_FALSE(store->HasKey("RifleUnlockedString5"));

  EXPECT_EQ(DataSaver::GetShotgunUnlocked(0), 1);
  EXPECT_EQ(store->GetInt("ShotgunUnlockedString0", 0), 1);

  // Characters differ from rifles here: asking about character 2 writes nothing, and the starter
  // is recorded only once index 0 itself is asked for.
  EXPECT_EQ(DataSaver::GetCharacterUnlock(2), 0);
  EXPECT_FALSE(store->HasKey("CharacterUnlockString0"));
  EXPECT_FALSE(store->HasKey("CharacterUnlockString2"));
  EXPECT_EQ(DataSaver::GetCharacterUnlock(0), 1);
  EXPECT_EQ(store->GetInt("CharacterUnlockString0", 0), 1);
}

TEST_F(DataSaverTest, WritesLandUnderTheExactKeyTexts) {
  struct Case {
    const char* what;
    // A callable, so that the write happens after the case's own store is installed and not while
    // the table is built.
    std::function<void()> write;
    const char* key;
    PrefValue stored;
  };
  // Indexed keys are a prefix followed by the index in decimal, some with an underscore and some
  // without: CharacterHealth_1 but CharacterUpgradeString3. Booleans are stored as the integer 1,
  // and a moment as month/day/year with a 24-hour clock.
  const Case cases[] = {
      {"tutorial due", [] { DataSaver::ShouldPlayLvl6TutorialNow = true; }, "ShouldPlayTutorialNowString", 1},
      {"speed", [] { DataSaver::SetCharacterSpeed(1, 7); }, "CharacterSpeedString_1", 7},
      {"health", [] { DataSaver::SetCharacterHealth(1, 7); }, "CharacterHealth_1", 7},
      {"stamina", [] { DataSaver::SetCharacterStamina(2, 4); }, "CharacterStamina_2", 4},
      {"accuracy", [] { DataSaver::SetCharacterAccuracy(0, 9); }, "CharacterAccuracyString_0", 9},
      {"upgrade", [] { DataSaver::SetCharacterUpgradeLevel(3, 2); }, "CharacterUpgradeString3", 2},
      {"negative index", [] { DataSaver::SetRifleUnlocked(-1); }, "RifleUnlockedString-1", 1},
      {"shotgun", [] { DataSaver::SetShotgunUnlocked(12); }, "ShotgunUnlockedString12", 1},
      {"character", [] { DataSaver::SetCharacterUnlock(4); }, "CharacterUnlockString4", 1},
      {"achievement", [] { DataSaver::MarkAchievementAsClaimed("kill_100"); },
       "AchievementClaimedStringkill_100", 1},
      {"selected character", [] { DataSaver::SelectedCharacter = 2; }, "CharacterSelectString", 2},
      {"global levels", [] { DataSaver::GlobalLevels = 36; }, "GlobalLevelString", 36},
      {"cash ladder", [] { DataSaver::wasCashCoolDownActive = true; }, "WasCashCooldown", 1},
      {"gold reset", [] { DataSaver::GoldResetTime = DateTime(2026, 12, 22, 22, 15, 0); },
       "Gold_Reward_Reset", std::string("12/22/2026 22:15:00")},
      {"volume", [] { DataSaver::Sounds = 0.05f; }, "SoundsString", 0.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A store per case keeps earlier writes out, so exactly one entry proves that the setter wrote
    // its own key and nothing else.
    auto fresh = PrefsStore::OpenInMemory();
    Prefs::Install(fresh.get());
    c.write();
    const auto entries = fresh->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, c.key);
    EXPECT_EQ(entries[0].second, c.stored);
  }
}

TEST_F(DataSaverTest, ResetTimesReadAsTheEarliestDateUnlessTheyParse) {
  store->SetString("Cash_Reward_Reset", "next tuesday");
  EXPECT_EQ(DataSaver::CashResetTime.Get(), DateTime::MinValue());
  // An entry of the wrong type, an integer where text is expected, is treated like text that does
  // not parse.
  store->SetInt("Cash_Reward_Reset", 5);
  EXPECT_EQ(DataSaver::CashResetTime.Get(), DateTime::MinValue());

  const DateTime end(2026, 12, 23, 6, 0, 0);
  DataSaver::CashResetTime = end;
  EXPECT_EQ(store->GetString("Cash_Reward_Reset", ""), "12/23/2026 06:00:00");
  EXPECT_EQ(DataSaver::CashResetTime.Get(), end);
  EXPECT_EQ(DataSaver::GoldResetTime.Get(), DateTime::MinValue());
}

TEST_F(DataSaverTest, BoolsAreTrueOnlyForAStoredOne) {
  // A 2 would be true under the usual integer conversion; only a stored 1 counts, for fields and
  // for achievement claims alike.
  store->SetInt("DailyRewardUnlockedString", 2);
  store->SetInt("AchievementClaimedStringa", 2);
  store->SetInt("WasGoldCooldown", 1);
  EXPECT_FALSE(DataSaver::DailyRewardUnlocked);
  EXPECT_FALSE(DataSaver::IsAchievementClaimed("a"));
  EXPECT_TRUE(DataSaver::wasGoldCoolDownActive);
}

TEST_F(DataSaverTest, LookUpKeyKnowsScalarAndIndexedKeys) {
  struct Case {
    const char* key;
    std::optional<PrefFormat> format;
  };
  // An index is accepted only in the form key building would write: 7 and -3 pass, while 07 does
  // not. An achievement id is free text, so boss_1 is taken whole as the suffix. Matching is
  // case-sensitive, as cashstring shows.
  const Case cases[] = {
      {"CashString", PrefFormat::Count},
      {"MusicString", PrefFormat::Float},
      {"Cash_Reward_Reset", PrefFormat::DateTime},
      {"ShouldPlayTutorialNowString", PrefFormat::Bool},
      {"RifleUnlockedString7", PrefFormat::Int},
      {"CharacterHealth_2", PrefFormat::Int},
      {"CharacterSpeedString_-3", PrefFormat::Int},
      {"AchievementClaimedStringboss_1", PrefFormat::Bool},
      {"ShouldPlayLvl6TutorialNowString", std::nullopt},  // the field's name is not its key
      {"RifleUnlockedString", std::nullopt},              // no index
      {"RifleUnlockedString07", std::nullopt},            // key building never writes a leading zero
      {"CharacterHealth_2x", std::nullopt},
      {"CharacterHealth_99999999999", std::nullopt},  // beyond 32 bits
      {"cashstring", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto info = DataSaver::LookUpKey(c.key);
    ASSERT_EQ(info.has_value(), c.format.has_value());
    if (info) {
      EXPECT_EQ(info->format, *c.format);
    }
  }
}

TEST_F(DataSaverTest, CurrencyAndCounterAdditionsSaturateAtTheStoredLimits) {
  struct Case {
    IntPref* counter;
    int32_t stored;
    int32_t amount;
    int32_t expected;
  };
  constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  // The first sum, kMax - 100 + 250, would be 150 past the 32-bit limit and is held at kMax. kMin
  // - 1 is held at kMin in the same way, and kMax - 1 + 1 reaches the limit without being cut.
  const Case cases[] = {
      {&DataSaver::Cash, kMax - 100, 250, kMax},
      {&DataSaver::Cash, kMax, kMax, kMax},
      {&DataSaver::Cash, 500, -200, 300},  // an ordinary sum is exact
      {&DataSaver::Gold, kMax - 3, 7, kMax},
      {&DataSaver::GrenadeCount, kMax, 2, kMax},
      {&DataSaver::GrenadeCount, kMin, -1, kMin},  // an edited save far below zero, then a throw
      {&DataSaver::MedkitCount, kMax - 1, 1, kMax},
      {&DataSaver::EnemyKills, kMax, 1, kMax},
      {&DataSaver::HeadShots, kMax, 1, kMax},
      {&DataSaver::GlobalLevels, kMax, 1, kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.counter->key()) + " " + std::to_string(c.stored) + " + " +
                 std::to_string(c.amount));
    *c.counter = c.stored;
    c.counter->Add(c.amount);
    EXPECT_EQ(c.counter->Get(), c.expected);
    // The raw store is read too, since the limited value must be what is saved and not just what
    // Get reports.
    EXPECT_EQ(store->GetInt(c.counter->key(), 0), c.expected);
  }
}

}  // namespace
}  // namespace gv
