#include <gtest/gtest.h>

#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/BulletCamManager.hpp"
#include "player/Weapon.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Moves its object along its forward at a speed of game time, as a rocket flies.
class Flyer : public Behaviour {
 public:
  float speed = 20;  // metres per second of game time

 protected:
  void Update() override {
    transform()->SetPosition(transform()->position() + transform()->forward() * (speed * Time::deltaTime()));
  }
};

// The main camera with its brain on a still gameplay camera, the bullet camera idle, a rocket at
// the origin flying along +Z and an enemy 30 m ahead of it.
struct RocketScene {
  TestWorld tw;
  CameraBrain* brain = nullptr;
  VirtualCamera* gameplay = nullptr;
  BulletCamManager* cams = nullptr;
  Transform* rocket = nullptr;
  Transform* enemy = nullptr;

  RocketScene() {
    GameObject* main = GameObject::Create("Main Camera");
    main->AddComponent<Camera>();
    brain = main->AddComponent<CameraBrain>();
    gameplay = GameObject::Create("Gameplay")->AddComponent<VirtualCamera>();
    GameObject* holder = GameObject::Create("BulletCamManager", nullptr, false);
    cams = holder->AddComponent<BulletCamManager>();
    auto* cam = GameObject::Create("BulletCam", holder->transform())->AddComponent<VirtualCamera>();
    cam->SetBody<OffsetFollow>();
    cams->bulletCam = cam;
    cams->brainCamera = brain;
    holder->SetActive(true);
    rocket = GameObject::Create("Rocket")->transform();
    rocket->gameObject()->AddComponent<Flyer>();
    enemy = GameObject::Create("Enemy")->transform();
    enemy->SetPosition({0, 0, 30});
    tw.Step();
  }

  // Steps until the follow ends (at most `seconds` of real time); the real seconds it took.
  double StepUntilTheFollowEnds(double seconds) {
    int frames = 0;
    while (cams->ActionCamActivated && frames < seconds * 60) {
      tw.Step();
      ++frames;
      EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f) << "slow while following";
    }
    return frames / 60.0;
  }
  std::vector<std::string> CamEvents() const {
    std::vector<std::string> events;
    for (const auto& r : tw.TraceOfKind("cam")) events.push_back(r["name"].get<std::string>() + ":" + r["event"].get<std::string>());
    return events;
  }
};

// Slow motion until the rocket is within 2 m of its enemy, or for the 5 real seconds of the
// fail-safe when it never gets there; then 2 more real seconds at 0.3, then 1, with the brain's
// blend time back and the view blending back to the gameplay camera.
TEST(BulletCam, FollowsInSlowMotionUntilCloseOrTheFailSafeThenHoldsAndReturns) {
  struct Row {
    const char* why;
    bool target;
    double burstAfter;     // real seconds; < 0: never
    double followSeconds;  // real
  };
  const Row rows[] = {{"reaches its enemy 30 m away", true, -1, 28.0 / 6.0},
                      {"bursts on the way", true, 1, 5},
                      {"no target enemy", false, -1, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    RocketScene s;
    s.cams->StartBulletCam(s.rocket, row.target ? s.enemy : nullptr, true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(s.brain->defaultBlendTime, 0) << "the view cuts onto the rocket";
    s.tw.StepSeconds(0.5);
    EXPECT_EQ(s.brain->ActiveVirtualCamera(), s.cams->bulletCam.get());
    const Vector3 seen = s.brain->outputState().position;
    EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
    EXPECT_NEAR(seen.y, 0.3f, 1e-3f);
    EXPECT_NEAR(seen.z, s.rocket->position().z - 2, 0.15f) << "two metres behind the rocket";
    double followed = 0.5;
    if (row.burstAfter > 0) {
      s.tw.StepSeconds(row.burstAfter - 0.5);
      followed = row.burstAfter;
      GameObject::Destroy(s.rocket->gameObject());
    }
    followed += s.StepUntilTheFollowEnds(10);
    EXPECT_NEAR(followed, row.followSeconds, 0.05);
    s.tw.StepSeconds(1.95);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f) << "the hold is still slow";
    EXPECT_EQ(s.CamEvents(), std::vector<std::string>{"bullet:start"});
    s.tw.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(s.brain->defaultBlendTime, 2);
    s.tw.Step();
    EXPECT_EQ(s.brain->ActiveVirtualCamera(), s.gameplay);
    EXPECT_TRUE(s.brain->IsBlending()) << "the view blends back";
    EXPECT_EQ(s.CamEvents(), (std::vector<std::string>{"bullet:start", "bullet:end"}));
  }
}

// Behind the pause panel the sequence runs out on real time, but leaves the game paused; resume
// sets it running.
TEST(BulletCam, EndingBehindThePauseLeavesTheGamePaused) {
  RocketScene s;
  s.cams->StartBulletCam(s.rocket, s.enemy, true);
  s.tw.StepSeconds(1);
  Time::Pause();
  s.tw.StepSeconds(8);
  EXPECT_FALSE(s.cams->playing()) << "the fail-safe and the hold ran on real time";
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  Time::SetTimeScale(1);  // resume
  s.tw.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// The follow's held-back damage goes to the weapon that fired, and only if it still knows the zone
// it struck: a rifle drawn after the launcher was dropped, with a zone from an earlier shot, deals
// nothing.
TEST(BulletCam, TheHeldBackDamageGoesToTheWeaponThatFiredWhileItKnowsItsTarget) {
  struct Row {
    const char* why;
    WeaponType firedBy;  // RPG: the launcher; Rifle: a rifle
    bool knowsZone;
    bool noWeapon;
    float damage;
  };
  const Row rows[] = {{"the launcher fired; a rifle with an old zone is in the hands", WeaponType::RPG, true, false, 0},
                      {"a rifle fired at a zone", WeaponType::Rifle, true, false, 100},
                      {"a rifle fired, no zone", WeaponType::Rifle, false, false, 0},
                      {"no weapon named", WeaponType::Rifle, true, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    RocketScene s;
    GameObject* body = GameObject::Create("EnemyBody");
    auto* health = body->AddComponent<EnemyHealth>();
    auto* zone = body->AddComponent<EnemyHitDetection>();
    zone->enemyHealth = health;
    auto weapon = [&](const char* name, WeaponType type) {
      auto* w = GameObject::Create(name)->AddComponent<Weapon>();
      w->currentWeaponType = type;
      w->hitDetection = zone;  // what each gun struck last
      return w;
    };
    Weapon* launcher = weapon("RPG", WeaponType::RPG);
    Weapon* rifle = weapon("Rifle", WeaponType::Rifle);
    if (!row.knowsZone) rifle->hitDetection = nullptr;
    s.tw.Step();
    health->health = 500;  // the hit must not kill: only its size counts here
    const float before = health->health;
    Weapon* fired = row.noWeapon ? nullptr : row.firedBy == WeaponType::RPG ? launcher : rifle;
    s.cams->StartBulletCam(s.rocket, s.enemy, true, fired);
    s.tw.StepSeconds(5);
    EXPECT_FALSE(s.cams->ActionCamActivated);
    EXPECT_FLOAT_EQ(before - health->health, row.damage);
  }
}

// The rocket leaves from just over a cover wall: the authored point 2 m behind it lies inside
// the wall, so the camera stops in front of the wall, on the rocket's side; once the rocket has
// flown clear the camera is back at the full offset. A loose body behind it (a ragdoll's limb)
// does not pull the camera in.
TEST(BulletCam, TheCameraStaysOutOfAWallBehindTheRocket) {
  RocketScene s;
  GameObject* wall = GameObject::Create("CoverWall");
  wall->transform()->SetPosition({0, 0, -1.2f});
  wall->AddComponent<BoxCollider>()->size = {6, 4, 0.6f};  // its face toward the rocket at z = -0.9
  GameObject* limb = GameObject::Create("Limb");
  limb->transform()->SetPosition({0.15f, 0.1f, -0.4f});
  limb->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  limb->AddComponent<Rigidbody>()->isKinematic = true;
  s.tw.Step();
  s.cams->StartBulletCam(s.rocket, s.enemy, true);
  s.tw.Step();
  const Vector3 first = s.brain->outputState().position;
  EXPECT_GT(first.z, -0.9f + 0.25f) << "in front of the wall's face";
  EXPECT_LT(first.z, s.rocket->position().z) << "still behind the rocket";
  EXPECT_GT(first.x, 0) << "on the authored side";
  s.tw.StepSeconds(1);  // 6 m of game time at 0.3
  const Vector3 clear = s.brain->outputState().position;
  EXPECT_NEAR(clear.z, s.rocket->position().z - 2, 0.15f) << "the full offset once past the wall";
}

}  // namespace
}  // namespace gv::test
