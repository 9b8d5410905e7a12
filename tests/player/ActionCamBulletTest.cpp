#include <gtest/gtest.h>

#include "enemies/EnemyHitDetection.hpp"
#include "level/ControllerScene.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/input/Screen.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/ActionCamBullet.hpp"
#include "player/BulletCamManager.hpp"
#include "player/BulletPool.hpp"
#include "player/CinematicCamerasBuilder.hpp"

namespace gv::test {

namespace {

// The shipped cinematic cameras, handed to the controller as the gameplay scene does.
void BuildCinematicCameras(GameplayHandler& gh, CameraBrain* brain, Canvas* hud) {
  const CinematicCamerasBuilder::Cameras cams =
      CinematicCamerasBuilder::Build(ShippedPlayerContent().cinematicCameras, &gh, gh.movableCrosshair, brain, hud);
  gh.bulletCamManager = cams.bulletCam;
  gh.actionCamBullet = cams.actionCam;
}

// The gameplay scene of a one-stop level with its cinematic cameras built from the shipped
// content, the soldier aiming at his stop, and the stop's enemy down to 40 health.
struct FinalShot {
  ControllerScene scene;
  CameraBrain* brain = nullptr;
  Canvas* hud = nullptr;
  ActionCamBullet* action = nullptr;
  EnemyHealth* health = nullptr;
  EnemyHitDetection* zone = nullptr;
  Vector3 muzzle;

  FinalShot() {
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    scene.Build(Level({Stop(1, 1)}));
    brain = scene.gh->brainCamera->GetComponent<CameraBrain>();
    hud = scene.gh->HUDCanvas->GetComponent<Canvas>();
    BuildCinematicCameras(*scene.gh, brain, hud);
    action = scene.gh->actionCamBullet;
    EXPECT_TRUE(scene.ArriveAtStop());
    scene.gh->AimInAimOut(true);
    scene.tw.StepSeconds(0.3);
    EXPECT_TRUE(scene.player->isFiring);
    EnemyAI* enemy = ControllerScene::ActiveEnemies(scene.stop(0)).front();
    health = enemy->enemyHealth;
    health->health = 40;
    // The scene's stand-in enemies carry no body parts: a limb of the least grenade damage allowed.
    zone = GameObject::Create("LeftForearm", enemy->transform())->AddComponent<EnemyHitDetection>();
    zone->hitLocation = HitLocation::LeftForearm;
    zone->GrenadeDamage = ActionCamBullet::kFinalKillHealth;
    zone->enemyHealth = health;
    const Weapon* gun = scene.player->currentWeapon;
    muzzle = gun->bulletSpawn->position();
  }

  // What the weapon does on the final kill, at a hit point `distance` metres from the muzzle.
  Vector3 Fire(float distance) {
    const Vector3 hitPoint = muzzle + Vector3(0, 0, distance);
    scene.gh->ActionCamActivated = true;
    action->ActivateActionCam(hitPoint, zone);
    BulletPool::Instance->ReturnAllBullets();
    return hitPoint;
  }
  std::vector<std::string> CamEvents() const {
    std::vector<std::string> events;
    for (const auto& r : scene.tw.TraceOfKind("cam"))
      events.push_back(r["name"].get<std::string>() + ":" + r["event"].get<std::string>());
    return events;
  }
};

// The flight's timeline by distance: 5 m per real second, 50 past 40 m flown; time at 0.05 until
// 10 m are left, then normal; the kill on arrival (1 m short); the 2 s hold; then the game back.
TEST(ActionCam, TheFlightFollowsItsConditionsByDistance) {
  struct Row {
    float distance;        // metres from the muzzle
    bool speedsUp;
    double speedUpAt;      // real seconds from the shot
    double arrivalAt;      // real seconds from the shot
  };
  const Row rows[] = {{25, false, 0, (25 - 1) / 5.0}, {60, true, 40 / 5.0, 40 / 5.0 + 19 / 50.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.distance);
    FinalShot s;
    const Vector3 hitPoint = s.Fire(row.distance);
    EXPECT_FALSE(s.hud->enabled());
    EXPECT_FALSE(s.scene.player->canAimOut);
    double speedUpAt = -1, normalAt = -1, arrivalAt = -1, endAt = -1;
    float leftWhenNormal = 0;
    bool closeUpAtArrival = false;
    for (int frame = 1; frame <= 15 * 60 && endAt < 0; ++frame) {
      s.scene.tw.Step();
      const double t = frame / 60.0;
      GameObject* bullet = s.action->bullet;
      if (speedUpAt < 0 && s.action->spedUp()) {
        speedUpAt = t;
        EXPECT_TRUE(s.scene.player->canAimOut) << "the soldier may go back into cover";
        EXPECT_FALSE(s.scene.gh->isInAimState);
      }
      if (normalAt < 0 && Time::timeScale() == 1) {
        normalAt = t;
        leftWhenNormal = bullet ? Vector3::Distance(bullet->transform()->position(), hitPoint) : 0;
      }
      if (normalAt < 0 && t > 0.1) {
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f) << t;
      }
      if (arrivalAt < 0 && s.health->isDead) {
        arrivalAt = t;
        closeUpAtArrival = s.brain->ActiveVirtualCamera() == s.action->bulletVirtualCam.get();
      }
      if (arrivalAt < 0) {
        EXPECT_EQ(s.scene.player->canAimOut, s.action->spedUp()) << t;
        if (t > 0.1 && t < row.arrivalAt - 0.2 && !s.action->spedUp()) {
          EXPECT_EQ(s.brain->ActiveVirtualCamera(), s.action->StartVCam->GetComponent<VirtualCamera>()) << t;
        }
      }
      if (!s.scene.gh->ActionCamActivated) endAt = t;
    }
    EXPECT_EQ(speedUpAt >= 0, row.speedsUp);
    if (row.speedsUp) {
      EXPECT_NEAR(speedUpAt, row.speedUpAt, 0.1);
    }
    EXPECT_GT(leftWhenNormal, 9.0f) << "time runs normally from 10 m before the hit point";
    EXPECT_LT(leftWhenNormal, 10.0f);
    EXPECT_NEAR(arrivalAt, row.arrivalAt, 0.1) << "the impact deals the zone's grenade damage and kills";
    EXPECT_TRUE(closeUpAtArrival) << "with both thresholds at 1 the close-up takes over as the bullet arrives";
    EXPECT_NEAR(endAt, arrivalAt + 2, 0.05) << "the hold of 2 real seconds";
    EXPECT_TRUE(s.hud->enabled());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(s.brain->defaultBlendTime, 2);
    EXPECT_TRUE(BulletPool::Instance->Parent->gameObject()->activeSelf()) << "the hidden bullets fly on";
    EXPECT_EQ(s.action->bullet.get(), nullptr);
    EXPECT_EQ(s.CamEvents(), (std::vector<std::string>{"action:start", "action:end"}));
  }
}

// A short final shot never speeds up; the soldier gets his aim back at the end of the hold all the
// same, and goes back into cover, instead of staying aimed (and firing) for the rest of the level.
TEST(ActionCam, AShortShotGivesTheAimBackAtTheEndOfItsHold) {
  FinalShot s;
  s.Fire(20);
  s.scene.tw.StepSeconds(4);  // 19 m at 5 m/s: it arrives at 3.8 s
  ASSERT_TRUE(s.health->isDead);
  EXPECT_FALSE(s.scene.player->canAimOut) << "still held during the hold";
  EXPECT_TRUE(s.scene.player->isFiring);
  s.scene.tw.StepSeconds(2.1);
  EXPECT_FALSE(s.scene.gh->ActionCamActivated);
  EXPECT_TRUE(s.scene.player->canAimOut);
  EXPECT_FALSE(s.scene.gh->isInAimState);
  s.scene.tw.StepSeconds(0.5);
  EXPECT_FALSE(s.scene.player->isFiring) << "the soldier has zoomed out";
}

// [SECTION] The rocket's camera from the weapon

// The soldier with the launcher at his stop and a wall 30 m in front of the gameplay camera that
// the crosshair points at, tagged as given.
struct LauncherRange {
  ControllerScene scene;
  GameObject* wall = nullptr;

  explicit LauncherRange(const std::string& tag) {
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    scene.Build(Level({Stop(2, 2), Stop(2, 2)}));
    BuildCinematicCameras(*scene.gh, scene.gh->brainCamera->GetComponent<CameraBrain>(), nullptr);
    CharacterActions* p = scene.player;
    p->pathFollower->isMoving = false;
    p->Coverpoint = scene.stop(0);
    p->GoToCover(Cover::LeftStanding, LastCutSceneType::None);
    p->isInCover = true;
    scene.tw.Step(3);
    p->currentWeapon = p->RPG;
    p->currentWeaponType = WeaponType::RPG;
    p->RPG->gameObject()->SetActive(true);
    p->RPG->crosshair = GameObject::Create("Aim")->transform();
    p->RPG->crosshair->SetPosition(Vector3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0));
    const Transform* eye = Camera::main()->transform();
    wall = GameObject::Create("Wall");
    wall->tag = tag;
    wall->transform()->SetPosition(eye->position() + eye->forward() * 30);
    wall->transform()->SetRotation(eye->rotation());
    wall->AddComponent<BoxCollider>()->size = Vector3(200, 200, 1);
    Physics::SyncTransforms();
    scene.tw.StepSeconds(1);  // the launcher's cadence counts from the clock's start
  }
  void FireRocket() {
    scene.gh->AimInAimOut(true);
    scene.tw.StepSeconds(0.3);
    scene.gh->AimInAimOut(false);
    scene.tw.Step(2);
  }
};

TEST(BulletCamFromTheLauncher, ARocketAtAnEnemyIsFollowedAndOneAtAWallIsNot) {
  for (const char* tag : {"Enemy", "Concrete"}) {
    SCOPED_TRACE(tag);
    LauncherRange r(tag);
    r.FireRocket();
    ASSERT_EQ(r.scene.tw.TraceOfKind("shot").size(), 1u);
    const bool followed = std::string(tag) == "Enemy";
    EXPECT_EQ(r.scene.gh->bulletCamManager->ActionCamActivated, followed);
    EXPECT_FLOAT_EQ(Time::timeScale(), followed ? 0.3f : 1.0f);
    EXPECT_EQ(r.scene.tw.TraceOfKind("cam").size(), followed ? 1u : 0u);
    if (followed) {
      EXPECT_FALSE(r.scene.crosshair->crosshairParent && r.scene.crosshair->crosshairParent->gameObject()->activeSelf());
      r.scene.tw.StepSeconds(1);
      r.scene.gh->AimInAimOut(true);
      EXPECT_FALSE(r.scene.player->okStopGrenadeBeacuseFiring) << "no aim while the rocket is followed";
    }
  }
}

// The launcher is dropped while its rocket is followed: the slot gun drawn in its place keeps the
// zone it struck before, and the end of the follow must not hurt that enemy again.
TEST(BulletCamFromTheLauncher, ARocketWhoseLauncherWasDroppedHurtsNobodyWithTheDrawnGun) {
  LauncherRange r("Enemy");
  GameObject* old = GameObject::Create("EarlierEnemy");
  auto* health = old->AddComponent<EnemyHealth>();
  auto* zone = old->AddComponent<EnemyHitDetection>();
  zone->enemyHealth = health;
  r.scene.tw.Step();
  for (const Handle<Weapon>& gun : r.scene.player->AllRifles)
    if (gun) gun->hitDetection = zone;
  for (const Handle<Weapon>& gun : r.scene.player->AllShotguns)
    if (gun) gun->hitDetection = zone;
  const float before = health->health;
  r.FireRocket();
  ASSERT_TRUE(r.scene.gh->bulletCamManager->ActionCamActivated);
  r.scene.tw.StepSeconds(3.5);  // the launcher goes 0.9 s of game time into its shot: 3 s at 0.3
  ASSERT_TRUE(r.scene.gh->bulletCamManager->ActionCamActivated);
  EXPECT_NE(r.scene.player->currentWeaponType, WeaponType::RPG) << "dropped during the follow";
  r.scene.tw.StepSeconds(5);
  EXPECT_FALSE(r.scene.gh->bulletCamManager->playing());
  EXPECT_FLOAT_EQ(health->health, before);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace gv::test
