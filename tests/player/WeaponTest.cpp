#include <gtest/gtest.h>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "level/ControllerScene.hpp"
#include "player/ActionCamBullet.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/input/Screen.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "player/BulletProjectile.hpp"

namespace gv::test {
namespace {

// The soldier in cover at the first stop with the starter rifle, and a wide wall 20 m in front of
// the gameplay camera that the crosshair (at the screen's centre) points at.
struct Range {
  ControllerScene scene;
  CharacterActions* p = nullptr;
  Weapon* gun = nullptr;
  GameObject* wall = nullptr;

  explicit Range(const std::string& tag = "Concrete") {
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    DataSaver::Sounds = 1.0f;
    scene.Build(Level({Stop(2, 2), Stop(2, 2)}));
    p = scene.player;
    p->pathFollower->isMoving = false;
    p->Coverpoint = scene.stop(0);
    p->GoToCover(Cover::LeftStanding, LastCutSceneType::None);
    p->isInCover = true;
    scene.tw.Step(3);  // the camera settles on the soldier
    gun = p->currentWeapon;
    gun->crosshair = GameObject::Create("Aim")->transform();
    gun->crosshair->SetPosition(Vector3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0));
    const Transform* eye = Camera::main()->transform();
    wall = GameObject::Create("Wall");
    wall->tag = tag;
    wall->transform()->SetPosition(eye->position() + eye->forward() * 20);
    wall->transform()->SetRotation(eye->rotation());
    wall->AddComponent<BoxCollider>()->size = Vector3(200, 200, 1);
    Physics::SyncTransforms();
  }
  size_t Shots() const { return scene.tw.TraceOfKind("shot").size(); }
  size_t Shown(const char* effect) const { return scene.gh->effectPool->ShownEffects(effect).size(); }
  void Aim() {
    scene.gh->AimInAimOut(true);
  }
};

TEST(WeaponFire, TheFirstShotComesAfterTheStartDelayThenOneAtEachFireRateUntilTheMagazineIsEmpty) {
  Range r;
  r.Aim();
  r.scene.tw.StepSeconds(0.25);  // the zoom-in: 0.2 s
  EXPECT_TRUE(r.p->isFiring);
  EXPECT_EQ(r.Shots(), 0u);
  r.scene.tw.StepSeconds(0.9);
  EXPECT_EQ(r.Shots(), 0u) << "no shot before the 1 s start delay";
  r.scene.tw.StepSeconds(0.1);
  EXPECT_EQ(r.Shots(), 1u);
  r.scene.tw.StepSeconds(4.55);  // nine more at 0.5 s: the magazine of 10 is empty
  EXPECT_EQ(r.Shots(), 10u);
  EXPECT_EQ(r.gun->currentAmmo, 0);
  EXPECT_TRUE(r.gun->isReloading) << "the reload starts in the frame the magazine empties";
  EXPECT_EQ(r.scene.gh->RifleAmmoText->text, "0");
  EXPECT_EQ(r.scene.tw.TraceOfKind("shot")[0]["hit"], "Concrete");
  EXPECT_TRUE(r.p->ShotFired);
  r.scene.tw.StepSeconds(2.1);
  EXPECT_FALSE(r.gun->isReloading);
  EXPECT_EQ(r.gun->currentAmmo, 10);
  EXPECT_EQ(r.scene.gh->RifleAmmoText->text, "10");
  EXPECT_TRUE(r.gun->AddDelayAfterReloadForChangingWeapon) << "the half-second tail";
}

TEST(WeaponFire, EachTagGetsItsImpactAndOnlyEnemiesTakeDamage) {
  struct Row {
    const char* tag;
    const char* effect;  // nullptr: none
    bool marker;
  };
  const Row rows[] = {{"Concrete", "Concrete", false}, {"Metal", "Metal", false}, {"Enemy", "Blood", true},
                      {"Untagged", nullptr, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    Range r(row.tag);
    EnemyHealth* health = nullptr;
    if (std::string(row.tag) == "Enemy") {
      health = r.wall->AddComponent<EnemyHealth>();
      auto* zone = r.wall->AddComponent<EnemyHitDetection>();
      zone->enemyHealth = health;
    }
    r.Aim();
    r.scene.tw.StepSeconds(1.25);
    ASSERT_EQ(r.Shots(), 1u);
    for (const char* effect : {"Concrete", "Metal", "Blood"})
      EXPECT_EQ(r.Shown(effect), row.effect && std::string(row.effect) == effect ? 1u : 0u) << effect;
    EXPECT_EQ(r.scene.crosshair->lastHitTime > 0, row.marker);
    if (health) {
      EXPECT_LT(health->health, 100.0f);
    }
  }
}

TEST(WeaponFire, HoldingTheAimThroughAReloadAimsAgainAfterTheMagazineIsFull) {
  Range r;
  r.Aim();
  r.gun->currentAmmo = 1;
  r.scene.tw.StepSeconds(1.25);  // the one shot, then the reload
  EXPECT_TRUE(r.gun->isReloading);
  r.scene.tw.Step(2);
  EXPECT_FALSE(r.p->isFiring) << "the reload aims out";
  r.scene.tw.StepSeconds(2.0);
  EXPECT_FALSE(r.gun->isReloading);
  EXPECT_FALSE(r.p->okStopGrenadeBeacuseFiring);
  r.scene.tw.StepSeconds(0.35);
  EXPECT_TRUE(r.p->okStopGrenadeBeacuseFiring) << "the soldier peeks out again by himself";
}

// The last kill of an action-camera level starts the action camera instead of dealing its damage;
// an enemy above half health, or a level without the camera, takes the normal damage.
TEST(WeaponFire, TheLastKillOfAnActionCameraLevelHoldsItsDamageForTheCamera) {
  struct Row {
    const char* why;
    float health;
    bool actionCamLevel;
    bool camera;
  };
  const Row rows[] = {{"last enemy at 40", 40, true, true},
                      {"last enemy at 60", 60, true, false},
                      {"not an action-camera level", 40, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Range r("Enemy");
    auto* health = r.wall->AddComponent<EnemyHealth>();
    auto* zone = r.wall->AddComponent<EnemyHitDetection>();
    zone->enemyHealth = health;
    r.scene.tw.Step();  // the enemy starts at full health
    health->health = row.health;
    r.scene.gh->isActionCamLevel = row.actionCamLevel;
    r.scene.gh->actionCamBullet = GameObject::Create("ActionCam")->AddComponent<ActionCamBullet>();
    LevelsHandler* level = r.scene.level();
    level->currentCoverPointIndex = static_cast<int>(level->coverPoints.size()) - 1;
    level->currentCoverPoint = level->coverPoints.back();
    level->currentDefeatedEnemies = level->currentCoverPoint->MaxEnemiesToDefeat - 1;
    r.Aim();
    r.scene.tw.StepSeconds(1.25);
    ASSERT_GE(r.Shots(), 1u);
    EXPECT_EQ(r.scene.gh->ActionCamActivated, row.camera);
    EXPECT_EQ(health->health < row.health, !row.camera) << "the damage waits for the camera's end";
  }
}

TEST(WeaponRocket, ARocketAtTheSkyStillFliesAndTheEmptyLauncherIsThrownAway) {
  Range r;
  GameObject::Destroy(r.wall);
  r.scene.tw.Step();
  CharacterActions* p = r.p;
  p->currentWeapon = p->RPG;
  p->currentWeaponType = WeaponType::RPG;
  p->RPG->gameObject()->SetActive(true);
  p->RPG->crosshair = r.gun->crosshair;
  r.scene.tw.StepSeconds(1);  // the launcher's cadence counts from the clock's start
  r.Aim();
  r.scene.tw.StepSeconds(0.3);
  ASSERT_TRUE(p->isFiring);
  r.scene.gh->AimInAimOut(false);
  r.scene.tw.Step(2);
  ASSERT_EQ(r.Shots(), 1u);
  EXPECT_TRUE(r.scene.tw.TraceOfKind("shot")[0]["hit"].is_null());
  EXPECT_EQ(p->RPG->currentAmmo, 0);
  // The launcher's shot clip throws it away 0.9 s in, before its reload would come at 1.3 s,
  // and the soldier draws the slot he did not draw last.
  r.scene.tw.StepSeconds(1.2);
  EXPECT_FALSE(p->RPG->gameObject()->activeSelf());
  EXPECT_EQ(p->currentWeaponType, WeaponType::Shotgun);
}

TEST(WeaponRocket, ARocketStillBurstsAfterTheLauncherIsDroppedDuringItsFlight) {
  Range r;
  // The wall 45 m away: at 30 m/s the rocket is still flying when the launcher goes at 0.9 s.
  const Transform* eye = Camera::main()->transform();
  r.wall->transform()->SetPosition(eye->position() + eye->forward() * 45);
  Physics::SyncTransforms();
  CharacterActions* p = r.p;
  p->currentWeapon = p->RPG;
  p->currentWeaponType = WeaponType::RPG;
  p->RPG->gameObject()->SetActive(true);
  p->RPG->crosshair = r.gun->crosshair;
  r.scene.tw.StepSeconds(1);
  r.Aim();
  r.scene.tw.StepSeconds(0.3);
  r.scene.gh->AimInAimOut(false);
  r.scene.tw.StepSeconds(1.1);
  ASSERT_EQ(r.Shots(), 1u);
  EXPECT_FALSE(p->RPG->gameObject()->activeSelf()) << "dropped while the rocket flies";
  auto blasts = [] { return GameObject::Find("RocketBlast") != nullptr; };
  EXPECT_FALSE(blasts());
  r.scene.tw.StepSeconds(1);
  EXPECT_TRUE(blasts()) << "the rocket bursts on the wall with a slot weapon back in hand";
}

TEST(WeaponFire, EveryShotKicksTheCameraAndTheKickWearsOff) {
  Range r;
  const Transform* recoil = r.gun->cameraTransform;
  ASSERT_TRUE(recoil);
  EXPECT_EQ(r.scene.gh->characterActions->camFollow->virtualCamera->follow.get(), recoil);
  r.Aim();
  r.scene.tw.StepSeconds(1.25);  // the zoom, then the first shot at the start delay
  ASSERT_EQ(r.Shots(), 1u);
  r.scene.tw.Step(3);
  EXPECT_LT(recoil->localPosition().y, -0.01f) << "the kick moves the view down and back";
  EXPECT_LT(recoil->localPosition().z, -0.01f);
  r.scene.gh->AimInAimOut(false);
  r.scene.tw.StepSeconds(3);
  EXPECT_NEAR(recoil->localPosition().y, 0, 0.005f);
}

// The shipped launcher: carried low, raised onto the shoulder as he aims, the rocket leaves its
// muzzle there; the rocket head it showed while loaded goes with the shot, and the empty launcher
// he throws away falls as a body of its own and is gone 3 s later.
TEST(WeaponRocket, TheShippedLauncherFiresFromTheShoulderAndIsThrownAwayAsABody) {
  Range r;
  GameObject::Destroy(r.wall);
  r.scene.tw.Step();
  CharacterActions* p = r.p;
  Weapon* launcher = p->RPG;
  ASSERT_TRUE(launcher->Normal && launcher->Firing && launcher->RPGbullet && launcher->RPGToDrop);
  EXPECT_GT(Vector3::Distance(launcher->Normal->position(), launcher->Firing->position()), 0.1f);
  p->currentWeapon = launcher;
  p->currentWeaponType = WeaponType::RPG;
  launcher->gameObject()->SetActive(true);
  launcher->crosshair = r.gun->crosshair;
  EXPECT_TRUE(launcher->RPGbullet->activeSelf()) << "loaded";
  r.scene.tw.StepSeconds(1);
  EXPECT_LT(Vector3::Distance(launcher->transform()->position(), launcher->Normal->position()), 1e-4f);
  r.Aim();
  r.scene.tw.StepSeconds(0.3);
  ASSERT_TRUE(p->isFiring);
  EXPECT_LT(Vector3::Distance(launcher->transform()->position(), launcher->Firing->position()), 1e-4f)
      << "on the shoulder";
  const Vector3 muzzle = launcher->bulletSpawn->position();
  r.scene.gh->AimInAimOut(false);
  for (int frame = 0; frame < 5 && r.Shots() == 0; ++frame) r.scene.tw.Step();
  ASSERT_EQ(r.Shots(), 1u);
  const BulletProjectile* rocket = nullptr;
  for (const BulletProjectile* b : r.scene.tw.world().FindObjectsOfType<BulletProjectile>())
    if (b->isRocket) rocket = b;
  ASSERT_NE(rocket, nullptr);
  EXPECT_LT(Vector3::Distance(rocket->transform()->position(), muzzle), 1e-3f) << "it leaves from the shoulder";
  EXPECT_FALSE(launcher->RPGbullet->activeSelf()) << "the rocket head went with the shot";

  r.scene.tw.StepSeconds(1.2);  // the drop event of the launcher's shot clip
  ASSERT_FALSE(launcher->gameObject()->activeSelf());
  GameObject* dropped = GameObject::Find("DroppedLauncher");
  ASSERT_NE(dropped, nullptr);
  const auto* body = dropped->GetComponentInChildren<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic);
  Handle<GameObject> gone(dropped);
  r.scene.tw.StepSeconds(3.1);
  EXPECT_TRUE(gone.destroyed());
}

// Each shipped slot gun ejects a shell a shot and drops its magazine at each reload: a body that
// falls and is gone 5 s later.
TEST(WeaponFire, TheShippedGunsEjectShellsAndDropTheirMagazines) {
  Range r;
  ASSERT_TRUE(r.gun->BulletShell && r.gun->DroppedMagTemplate && r.gun->MagDropPoint);
  r.Aim();
  r.scene.tw.StepSeconds(1.25);
  ASSERT_EQ(r.Shots(), 1u);
  EXPECT_GT(r.gun->BulletShell->particleCount(), 0) << "a shell flies";
  r.scene.gh->AimInAimOut(false);
  r.scene.tw.StepSeconds(0.5);
  EXPECT_EQ(GameObject::Find("DroppedMag"), nullptr);
  r.gun->ReloadWeapon();
  r.scene.tw.Step();
  GameObject* mag = GameObject::Find("DroppedMag");
  ASSERT_NE(mag, nullptr);
  const auto* body = mag->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic);
  const float startHeight = mag->transform()->position().y;
  r.scene.tw.StepSeconds(0.5);
  EXPECT_LT(mag->transform()->position().y, startHeight - 0.1f) << "it falls";
  Handle<GameObject> gone(mag);
  r.scene.tw.StepSeconds(4.6);
  EXPECT_TRUE(gone.destroyed());
}

}  // namespace
}  // namespace gv::test
