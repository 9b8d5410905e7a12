/*
 * Puts the enemy weapons on the firing range and checks when they shoot, what each shot sends out
 * and how they reload. A shot is recognised by currentAmmo falling across a TryShoot call. The
 * tests move game time by stepping the range's world, so attempts with no step between them share
 * one instant. FireOneShot takes a weapon past its first-shot delay, and its callers inspect
 * bullets and sounds in that same frame, before another step can change them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyAssaultRifle.hpp"
#include "enemies/EnemyShotgun.hpp"
#include "enemies/EnemySniper.hpp"
#include "enemies/EnemyWeaponRange.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/prefs/PrefsStore.hpp"
#include "progress/DataSaver.hpp"

namespace gv::test {
namespace {

// The timing bounds below assume this step length. Attempts are made once a step, so something
// that falls due between two steps is seen up to one kFrame late.
constexpr float kFrame = 1.0f / 60;  // seconds
constexpr float kSlack = 1e-4f;      // seconds of float rounding in the clock

// A preference store of the test's own holding the Sounds volume; the one before comes back after.
struct SoundsVolume {
  // Saved before the constructor installs the new store. The destructor's body runs before the
  // members are destroyed, so the old store is back in place when this one is freed.
  PrefsStore* before = Prefs::Installed();
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  explicit SoundsVolume(float volume) {
    Prefs::Install(store.get());
    DataSaver::Sounds = volume;
  }
  ~SoundsVolume() { Prefs::Install(before); }
};

// Game times of the shots of `seconds` of combat in which the weapon is asked to fire twice every
// frame, as if two callers asked in the same frame.
std::vector<float> ShotTimes(EnemyWeaponRange& r, EnemyWeaponBase* weapon, float seconds,
                             float* firstAttempt) {
  std::vector<float> shots;
  *firstAttempt = Time::time();
  // Rounded because 2 / kFrame may land just under 120, which a plain cast would cut to 119
  // frames.
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int f = 0; f < frames; ++f) {
    const int before = weapon->currentAmmo;
    // Both calls see the same game time, so a limiter that let both through would take 2 from
    // currentAmmo and fail the check below.
    weapon->TryShoot();
    weapon->TryShoot();
    EXPECT_GE(weapon->currentAmmo, before - 1) << "two shots in the frame at " << Time::time();
    if (weapon->currentAmmo < before) shots.push_back(Time::time());
    r.tw.Step();
  }
  return shots;
}

// The first attempt starts the magazine's delay; the attempt after it fires.
void FireOneShot(EnemyWeaponRange& r, EnemyWeaponBase* weapon) {
  weapon->TryShoot();
  r.tw.StepSeconds(0.51);
  const int before = weapon->currentAmmo;
  weapon->TryShoot();
  ASSERT_EQ(weapon->currentAmmo, before - 1) << "the shot after the first-shot delay";
}

TEST(EnemyWeaponTiming, FirstShotHalfASecondAfterTheFirstAttemptThenOnePerIntervalNeverTwoAFrame) {
  for (float rate : {4.0f, 1000.0f}) {  // shots per second; 1000 asks for many a frame
    SCOPED_TRACE(rate);
    EnemyWeaponRange r;
    // A magazine of 1000 outlasts 120 frames at one shot a frame, so no reload disturbs the
    // measured intervals.
    auto* rifle = r.AddWeapon<EnemyAssaultRifle>(rate, 1000, 1);
    r.tw.Step();
    ASSERT_EQ(r.animator->GetLayerWeight(1), 0);
    float start = 0;
    const std::vector<float> shots = ShotTimes(r, rifle, 2, &start);
    EXPECT_EQ(r.animator->GetLayerWeight(1), 1) << "firing raises the shooting layer";
    ASSERT_GE(shots.size(), 2u);
    EXPECT_GE(shots[0] - start, 0.5f - kSlack);
    EXPECT_LT(shots[0] - start, 0.5f + kFrame + kSlack);
    // At 4 shots a second the interval is 0.25 s. At 1000 it would be 0.001 s, shorter than a
    // frame, so the frame length becomes the limit.
    const float interval = std::max(1 / rate, kFrame);
    for (size_t i = 1; i < shots.size(); ++i) {
      EXPECT_GE(shots[i] - shots[i - 1], interval - kSlack) << "shot " << i;
      EXPECT_LT(shots[i] - shots[i - 1], interval + kFrame + kSlack) << "shot " << i;
    }
  }
}

TEST(EnemyWeaponShot, EachKindFiresItsBulletsTowardTheAimReferenceAndSoundsOncePerShotAndPerBullet) {
  struct Row {
    const char* kind;
    float volume;  // stored Sounds
    int bullets;
    int fireSounds;
  };
  // fireSounds counts one for the shot and one per bullet: 1 + 1 = 2 for the rifle and sniper, 1 +
  // 6 = 7 for the shotgun. The last two rows sit on either side of the volume cutoff: 0.05 still
  // plays, 0.04 is silent and leaves the bullets unchanged.
  const Row rows[] = {{"EnemyAssaultRifle", 1, 1, 2}, {"EnemySniper", 1, 1, 2}, {"EnemyShotgun", 1, 6, 7},
                      {"EnemyShotgun", 0.05f, 6, 7},  {"EnemyShotgun", 0.04f, 6, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.kind << " at volume " << row.volume);
    SoundsVolume volume(row.volume);
    EnemyWeaponRange r;
    const std::string kind = row.kind;
    EnemyWeaponBase* weapon = nullptr;
    if (kind == "EnemyShotgun") weapon = r.AddWeapon<EnemyShotgun>(1, 5, 1);
    if (kind == "EnemySniper") weapon = r.AddWeapon<EnemySniper>(1, 5, 1);
    if (kind == "EnemyAssaultRifle") weapon = r.AddWeapon<EnemyAssaultRifle>(1, 5, 1);
    weapon->bulletSpread = 5;  // degrees
    weapon->damage = 9;
    r.tw.Step();
    FireOneShot(r, weapon);
    EXPECT_TRUE(weapon->muzzleFlash->isPlaying());
    EXPECT_EQ(r.BulletsOut(), row.bullets);
    EXPECT_EQ(weapon->shootpoolindex, row.fireSounds) << "one pooled source per play, in turn";
    // The index advances before a source plays, so the first sound uses source 1. After two
    // sounds, sources 1 and 2 play and 3 to 9 are silent.
    for (int i = 1; i <= 9; ++i)
      EXPECT_EQ(weapon->shootPool[static_cast<size_t>(i)]->isPlaying(), i <= row.fireSounds)
          << "source " << i;

    const Vector3 muzzle = weapon->firePoint->position();
    const Vector3 aim = (r.aimRef->position() - muzzle).normalized();
    std::vector<Vector3> directions;
    for (Transform* child : r.pool->transform()->children()) {
      auto* bullet = child->GetComponent<EnemyBullet>();
      if (!child->gameObject()->activeSelf()) continue;
      EXPECT_EQ(bullet->damage, 9);
      EXPECT_EQ(bullet->characterActions.get(), r.soldier);
      // Yaw and pitch of up to 5 degrees each combine to at most about 5 * 1.414 = 7.07 degrees
      // off the aim; 0.01 covers rounding.
      EXPECT_LE(Vector3::Angle(bullet->moveDirection, aim), 5 * std::sqrt(2.0f) + 0.01f)
          << "within 5 degrees yaw and 5 pitch";
      directions.push_back(bullet->moveDirection);
    }
    if (row.bullets > 1) {
      EXPECT_NE(directions.front(), directions.back()) << "each pellet strays on its own";
    }
  }
}

TEST(EnemyWeaponShot, WithoutMuzzleSoldierOrAimReferenceTheShotFiresNoBulletButStillCounts) {
  const char* const missing[] = {"firePoint", "characterActions", "AimRefForEnemies"};
  for (const char* what : missing) {
    SCOPED_TRACE(what);
    SoundsVolume volume(1);
    EnemyWeaponRange r;
    auto* rifle = r.AddWeapon<EnemyAssaultRifle>(1, 5, 1);
    const std::string gone = what;
    if (gone == "firePoint") rifle->firePoint = nullptr;
    if (gone == "characterActions") r.handler->characterActions = nullptr;
    if (gone == "AimRefForEnemies") r.handler->AimRefForEnemies = nullptr;
    r.tw.Step();
    FireOneShot(r, rifle);
    EXPECT_EQ(r.BulletsOut(), 0);
    EXPECT_EQ(r.pool->bulletPool.size(), 20u);
    EXPECT_TRUE(rifle->muzzleFlash->isPlaying());
    EXPECT_EQ(rifle->shootpoolindex, 1) << "the shot's own sound, none for a bullet";
  }
}

TEST(EnemyWeaponReload, AnEmptyMagazineReloadsForReloadTimeThenTheNextMagazineWaitsForItsFirstShot) {
  SoundsVolume volume(1);
  EnemyWeaponRange r;
  auto* rifle = r.AddWeapon<EnemyAssaultRifle>(10, 2, 1);
  r.tw.Step();
  float reloadStart = -1, reloadEnd = -1;
  std::vector<float> shots;
  // At 10 shots a second and 2 to a magazine, the shots fall near 0.5 s and 0.6 s, the reload runs
  // from about 0.7 s to 1.7 s, and the third shot comes near 2.2 s.
  for (int f = 0; f < 150; ++f) {  // 2.5 s: one reload and the first shot after it
    const int before = rifle->currentAmmo;
    // Read before the attempt so that a reload starting inside TryShoot is caught at that
    // attempt's time. The end is read after the step, where the clock moves.
    const bool wasReloading = rifle->IsReloading();
    rifle->TryShoot();
    if (rifle->currentAmmo < before) shots.push_back(Time::time());
    if (reloadStart < 0 && !wasReloading && rifle->IsReloading()) {
      reloadStart = Time::time();
      EXPECT_EQ(r.animator->GetLayerWeight(1), 0) << "the shooting layer gives way to the reload";
      EXPECT_FALSE(rifle->hasDelayedFirstShot);
      EXPECT_TRUE(rifle->audioSource->isPlaying()) << "the reload sound";
    }
    r.tw.Step();
    if (reloadStart >= 0 && reloadEnd < 0 && !rifle->IsReloading()) reloadEnd = Time::time();
  }
  ASSERT_GE(shots.size(), 3u);
  ASSERT_GE(reloadStart, shots[1]) << "the reload starts at the first attempt with no ammunition";
  EXPECT_LT(reloadStart, shots[1] + 1 / 10.0f + kFrame + kSlack);
  EXPECT_GE(reloadEnd - reloadStart, 1 - kSlack);
  EXPECT_LT(reloadEnd - reloadStart, 1 + kFrame + kSlack);
  EXPECT_EQ(rifle->clipsFired, 1);
  EXPECT_GE(shots[2] - reloadEnd, 0.5f - kSlack) << "a fresh magazine waits for its first shot";
  // The new delay starts with the first attempt after the reload, not with the reload's end, so
  // the bound allows a frame for that attempt and another for the shot.
  EXPECT_LT(shots[2] - reloadEnd, 0.5f + 2 * kFrame + kSlack);
}

TEST(EnemyWeaponReload, AForcedReloadDiscardsTheMagazineIsNotRestartedAndEndsAfterDeath) {
  EnemyWeaponRange r;
  auto* rifle = r.AddWeapon<EnemyAssaultRifle>(10, 10, 1);
  r.tw.Step();
  FireOneShot(r, rifle);
  ASSERT_EQ(rifle->currentAmmo, 9);
  rifle->TriggerReloadFromHealth();
  EXPECT_TRUE(rifle->IsReloading());
  r.tw.StepSeconds(0.5);
  // Had this call restarted the timer, the reload would end 1.5 s after the first trigger, and the
  // check at 1.02 s would still find it running.
  rifle->TriggerReloadFromHealth();  // more hits during the reload do not start another
  r.enemy->gameObject()->SetActive(false);  // the enemy dies; the weapon's timer keeps running
  r.tw.StepSeconds(0.52);
  EXPECT_FALSE(rifle->IsReloading());
  EXPECT_EQ(rifle->currentAmmo, 10) << "the rest of the magazine is discarded";
  EXPECT_EQ(rifle->clipsFired, 1);
  // Now 2.02 s after the first trigger, past the 1.5 s at which a second reload would have ended
  // and counted another clip.
  r.tw.StepSeconds(1);
  EXPECT_EQ(rifle->clipsFired, 1) << "the second trigger scheduled no second end";
}

TEST(EnemyWeapon, AFireRateOfZeroHoldsFireInsteadOfDividingByZero) {
  std::vector<std::string> lines;
  // Keeps the lines that name this rifle, so messages from other objects do not upset the count.
  // The sink writes to a local vector and is removed before an ASSERT can leave the test.
  Log::SetSink([&](Log::Level, std::string_view line) {
    if (line.find("ZeroRateRifle") != std::string_view::npos) lines.emplace_back(line);
  });
  EnemyWeaponRange r;
  auto* rifle = r.AddWeapon<EnemyAssaultRifle>(0, 5, 1);
  rifle->gameObject()->name = "ZeroRateRifle";
  r.tw.Step();
  float start = 0;
  EXPECT_TRUE(ShotTimes(r, rifle, 2, &start).empty());
  Log::SetSink({});
  EXPECT_EQ(rifle->currentAmmo, 5);
  // In floating point 1 / 0 gives infinity, and a next shot time of infinity would never be
  // reached.
  EXPECT_TRUE(std::isfinite(rifle->nextTimeToFire));
  ASSERT_EQ(lines.size(), 1u) << "said once, not every frame";
  EXPECT_NE(lines[0].find("fireRate"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace gv::test
