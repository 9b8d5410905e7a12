#include "level/MountedMachineGun.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "level/ControllerScene.hpp"
#include "level/VehicleBuilder.hpp"
#include "level/content/VehicleLoader.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSource.hpp"
#include "sounds/GameClips.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/prefs/Prefs.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "progress/DataSaver.hpp"
#include "support/ShippedPlayer.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// [SECTION] A gun on its own

// A vehicle standing 20 m in front of the soldier's chest point, already at its stop. The soldier
// is his controller on an inactive object (the gun reads only his flags and hurts him through
// DealDamage) and a box tagged "Player" around the chest point, which the gun's ray aims at.
struct GunRange {
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  GameplayHandler* gh = nullptr;
  CharacterActions* soldier = nullptr;
  MountedMachineGun* gun = nullptr;
  GameObject* wall = nullptr;

  GunRange() {
    Prefs::Install(store.get());
    World::Batch batch(tw.world());
    gh = GameObject::Create("GameplayHandler", nullptr, false)->AddComponent<GameplayHandler>();
    soldier = GameObject::Create("Soldier", nullptr, false)->AddComponent<CharacterActions>();
    soldier->character = soldier->transform();
    soldier->isInCover = true;
    soldier->isFiring = true;
    gh->characterActions = soldier;
    gh->effectPool = EffectsBuilder::BuildEffectPool(ShippedPlayerContent().effects);
    GameObject* body = GameObject::Create("PlayerBody");
    body->tag = "Player";
    body->transform()->SetPosition({0, 1.3f, 0});
    body->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
    gh->AimRefForEnemies = body->transform();
    // Between the two, hidden until a test raises it.
    wall = GameObject::Create("Wall", nullptr, false);
    wall->tag = "Concrete";
    wall->transform()->SetPosition({0, 1.3f, 2});
    wall->AddComponent<BoxCollider>()->size = {4, 3, 0.4f};

    VehicleDef def;
    def.ShotSoundClips = {GameClips::kMountedGunShot1, GameClips::kMountedGunShot2,
                          GameClips::kMountedGunShot3};
    AuthoredOpponentDef at{"Vehicle", {0, 0, 20}, {0, 180, 0}, {}};
    gun = VehicleBuilder::Build(at, def, nullptr);
    gun->gameplayHandler = gh;
    gun->targetEnemy = body->transform();
    gun->gameObject()->SetActive(true);
  }
  ~GunRange() { Prefs::Install(nullptr); }

  int ActiveEffects(const std::string& name) const {
    int n = 0;
    for (Transform* child : gh->effectPool->Parent->children())
      n += child->gameObject()->activeSelf() && child->gameObject()->name == name;
    return n;
  }
  static int Tracers() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Tracer").size()); }
};

TEST(MountedMachineGunFiring, StartsWhenTheVehicleStopsAndTurnsTheGunTowardTheSoldier) {
  GunRange r;
  r.tw.Step(3);
  EXPECT_TRUE(r.gun->isFiring) << "a vehicle without a drive in stops at once";
  EXPECT_GE(r.gun->shotsFired(), 1);
  r.tw.StepSeconds(2);
  // The pivot's forward points away from the soldier.
  const Vector3 away = (r.gun->gunPivot->position() - r.gh->AimRefForEnemies->position()).normalized();
  EXPECT_GT(Vector3::Dot(r.gun->gunPivot->forward(), away), 0.99f);
}

// 20 shots a fire rate apart, then the pause, then the next burst; one shot a frame at most, so
// frames longer than the fire rate slow the burst down.
TEST(MountedMachineGunFiring, BurstsOfTwentyShotsWithAPauseAtAnyFrameLength) {
  struct Row {
    double frame;     // seconds
    double interval;  // between shots of a burst
  };
  for (const Row row : {Row{1.0 / 60, 0.1}, Row{0.05, 0.1}, Row{0.02, 0.1}, Row{0.15, 0.15}, Row{0.25, 0.25}}) {
    SCOPED_TRACE(row.frame);
    GunRange r;
    std::vector<double> shots;  // game seconds of each shot
    while (shots.size() < 41 && Time::time() < 30) {
      const int before = r.gun->shotsFired();
      r.tw.world().Step(row.frame);
      if (r.gun->shotsFired() > before) shots.push_back(Time::time());
      ASSERT_LE(r.gun->shotsFired() - before, 1) << "one shot a frame at most";
    }
    ASSERT_EQ(shots.size(), 41u);
    for (size_t i = 1; i < 20; ++i) EXPECT_NEAR(shots[i] - shots[i - 1], row.interval, 1e-4) << "shot " << i;
    // The pause starts at the 20th shot and its end leaves one frame before the next shot.
    EXPECT_GE(shots[20] - shots[19], 2.0 - 1e-4);
    EXPECT_LE(shots[20] - shots[19], 2.0 + 2 * row.frame + 1e-4);
    for (size_t i = 21; i < 40; ++i) EXPECT_NEAR(shots[i] - shots[i - 1], row.interval, 1e-4) << "shot " << i;
  }
}

// Who is hurt by a shot: the soldier only when the ray reaches him out of cover and aiming. A
// shot while he runs between stops, or is dead, makes no sound, no tracer and no harm.
TEST(MountedMachineGunFiring, OnlyASoldierOutOfCoverAndAimingIsHurt) {
  struct Row {
    const char* what;
    bool alive, atStop, aiming, wall;
    bool sound, hurt;
    int blood, concrete;
  };
  const Row rows[] = {
      {"out of cover, aiming", true, true, true, false, true, true, 1, 0},
      {"behind cover", true, true, false, false, true, false, 0, 0},
      {"a wall in the way", true, true, true, true, true, false, 0, 1},
      {"running between stops", true, false, true, false, false, false, 0, 0},
      {"dead", false, true, true, false, false, false, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GunRange r;
    r.soldier->isAlive = row.alive;
    r.soldier->isInCover = row.atStop;
    r.soldier->isFiring = row.aiming;
    r.wall->SetActive(row.wall);
    const float health = r.soldier->currentHealth;
    r.tw.Step(2);  // the first shot
    ASSERT_EQ(r.gun->shotsFired(), 1);
    EXPECT_EQ(r.gun->ShotSound->isPlaying(), row.sound);
    EXPECT_EQ(r.soldier->currentHealth < health, row.hurt);
    EXPECT_EQ(r.ActiveEffects("Blood"), row.blood);
    EXPECT_EQ(r.ActiveEffects("Concrete"), row.concrete);
    EXPECT_EQ(GunRange::Tracers(), row.sound ? 1 : 0);
    r.tw.StepSeconds(1.95);
    EXPECT_EQ(r.gun->bulletsFired, 20) << "skipped shots still use up the burst";
    EXPECT_TRUE(r.gun->isBurstCooldown);
  }
}

TEST(MountedMachineGunFiring, TheShotSoundsCycleInOrderAndAreSilentWhenSoundsAreOff) {
  GunRange r;
  std::vector<std::string> heard;
  for (int i = 0; i < 7; ++i) {
    const int before = r.gun->shotsFired();
    while (r.gun->shotsFired() == before) r.tw.Step();
    heard.push_back(r.gun->ShotSound->clip->name);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"mounted_gun_shot1", "mounted_gun_shot2", "mounted_gun_shot3",
                                             "mounted_gun_shot1", "mounted_gun_shot2", "mounted_gun_shot3",
                                             "mounted_gun_shot1"}));
  DataSaver::Sounds = 0.05f;
  r.gun->ShotSound->Stop();
  r.tw.StepSeconds(0.3);
  EXPECT_FALSE(r.gun->ShotSound->isPlaying());
  EXPECT_EQ(r.gun->currentSoundIndex, 1) << "the turn of the clips waits while sounds are off";
}

TEST(MountedMachineGunFiring, TheTracerFliesPastTheSoldierAndIsRemovedAfterItsLifetime) {
  GunRange r;
  r.tw.Step(2);
  const auto tracers = GameObject::FindGameObjectsWithTag("Tracer");
  ASSERT_EQ(tracers.size(), 1u);
  r.gun->StopFiring();
  r.tw.StepSeconds(0.2);
  // 5 m past the soldier along the line of fire, give or take the jitter.
  const Vector3 end = tracers[0]->transform()->position();
  EXPECT_NEAR(end.magnitude(), 5, 0.15f);
  EXPECT_LT(end.z, -4.8f);
  r.tw.StepSeconds(2);
  EXPECT_EQ(GunRange::Tracers(), 0);
}

// [SECTION] Destroyed by a blast, in a level

// A level whose first stop is held by one vehicle that drives 10 m in before it stops, the
// launcher lying there; a second stop of soldiers follows.
LevelDef VehicleLevel() {
  CoverPointDef vehicle;
  vehicle.hasAIVehicle = true;
  vehicle.hasRPG = true;
  vehicle.MaxEnemiesToDefeat = 1;
  vehicle.Enemies = {{"Vehicle 1", {0, 0, 20}, {0, 180, 0}, {{0, 0, 30}}}};
  return Level({vehicle, Stop(2, 2)});
}

TEST(MountedMachineGunLevel, TheVehicleDrivesInAndOpensFireWhenItStops) {
  ControllerScene scene;
  scene.Build(VehicleLevel());
  auto* gun = scene.stop(0)->Enemies.at(0)->GetComponent<MountedMachineGun>();
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->gameObject()->activeInHierarchy()) << "the stop lets its vehicle in";
  EXPECT_FALSE(gun->isFiring) << "driving";
  scene.tw.StepSeconds(3);
  EXPECT_TRUE(gun->isFiring);
  EXPECT_LT(Vector3::Distance(gun->transform()->position(), Vector3(0, 0, 20)), 0.2f);
}

// A rocket's blast at the vehicle: one defeat, the wreck, 2 real seconds at 0.3; a second blast
// counts nothing and does not slow the game again. A pause taken during the slow motion wins.
TEST(MountedMachineGunLevel, ABlastDestroysItOnceWithASlowMotionThatAPauseOutlasts) {
  for (const bool pauseDuring : {false, true}) {
    SCOPED_TRACE(pauseDuring ? "paused during the slow motion" : "not paused");
    ControllerScene scene;
    scene.Build(VehicleLevel());
    scene.tw.StepSeconds(3);
    CoverPoint* stop = scene.stop(0);
    auto* gun = stop->Enemies.at(0)->GetComponent<MountedMachineGun>();
    ASSERT_NE(scene.gh->effectPool->RPGBulletEffect, nullptr);
    scene.gh->effectPool->GetRPGBulletHitEffect(gun->transform()->position() + Vector3(1, 0.5f, 1));
    EXPECT_FALSE(gun->isAlive);
    EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 1);
    EXPECT_TRUE(stop->Enemies.empty());
    EXPECT_FALSE(gun->PickUpCollider->enabled());
    EXPECT_FALSE(gun->OkPickup->activeSelf());
    EXPECT_TRUE(gun->DestroyedPickup->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    scene.tw.StepSeconds(1);
    gun->DestroyPickp();  // a second rocket or missile
    EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 1);
    if (pauseDuring) Time::Pause();
    scene.tw.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(Time::timeScale(), pauseDuring ? 0.0f : 0.3f) << "1.9 real seconds";
    scene.tw.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), pauseDuring ? 0.0f : 1.0f) << "2 real seconds after the first blast";
    const int shots = gun->shotsFired();
    scene.tw.StepSeconds(1);
    EXPECT_EQ(gun->shotsFired(), shots) << "a wreck never fires";
  }
}

// The launcher's shot ends by dropping it; at a vehicle stop a missed rocket would then leave the
// soldier there with nothing that can clear it. He keeps the launcher until the gun is down.
TEST(MountedMachineGunLevel, TheSoldierKeepsTheLauncherWhileTheGunIsUp) {
  ControllerScene scene;
  scene.Build(VehicleLevel());
  ASSERT_TRUE(scene.ArriveAtStop());
  scene.tw.StepSeconds(2);
  CharacterActions* soldier = scene.player;
  ASSERT_EQ(soldier->currentWeaponType, WeaponType::RPG);
  soldier->DropRPGWeapon();  // the end of a launcher shot
  EXPECT_EQ(soldier->currentWeaponType, WeaponType::RPG);
  EXPECT_TRUE(soldier->RPG->gameObject()->activeSelf());
  scene.stop(0)->Enemies.at(0)->GetComponent<MountedMachineGun>()->DestroyPickp();
  soldier->DropRPGWeapon();
  EXPECT_FALSE(soldier->RPG->gameObject()->activeSelf()) << "dropped once the stop is clear";
}

TEST(MountedMachineGunLevel, SmallArmsAndBlastsThatMissLeaveItAlone) {
  ControllerScene scene;
  scene.Build(VehicleLevel());
  scene.tw.StepSeconds(3);
  auto* gun = scene.stop(0)->Enemies.at(0)->GetComponent<MountedMachineGun>();
  EXPECT_EQ(gun->gameObject()->tag, "Metal") << "a rifle bullet only sparks on it";
  scene.gh->effectPool->GetRPGBulletHitEffect(gun->transform()->position() + Vector3(0, 0, -9));
  EXPECT_TRUE(gun->isAlive) << "a blast 9 m short";
  EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 0);
}

// [SECTION] Content

TEST(VehicleContent, ABadFileIsRefusedWithItsPlace) {
  struct Row {
    const char* what;
    const char* text;
    const char* pointer;
    const char* reason;
  };
  const Row rows[] = {
      {"no fire rate", R"({"version": 1})", "/fireRate", "missing"},
      {"a fire rate of 0", R"({"version": 1, "fireRate": 0})", "/fireRate", "above 0"},
      {"an unknown clip", R"({"version": 1, "fireRate": 0.1, "ShotSoundClips": ["mounted_gun_shot1", "boom"]})",
       "/ShotSoundClips/1", "\"boom\""},
      {"a slow motion of 0", R"({"version": 1, "fireRate": 0.1, "slowMotionScale": 0})", "/slowMotionScale",
       "from 0.01 to 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const ContentResult<VehicleDef> r = VehicleLoader::Parse(row.text, "vehicle.json");
    ASSERT_FALSE(r);
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors[0].file, "vehicle.json");
    EXPECT_EQ(r.errors[0].pointer, row.pointer);
    EXPECT_NE(r.errors[0].ToString().find(row.reason), std::string::npos) << r.errors[0].ToString();
  }
}

}  // namespace
}  // namespace gv::test
