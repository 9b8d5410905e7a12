#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/ControllerScene.hpp"
#include "level/MountedMachineGun.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/anim/AnimatorControllerLoader.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "player/CameraTargetSmoother.hpp"
#include "player/PathFollower.hpp"
#include "services/AdjustEventsData.hpp"

namespace gv::test {
namespace {

constexpr float kFrame = 1.0f / 60;  // seconds, the test world's frame

std::shared_ptr<const AnimatorControllerDef> SoldierController() {
  auto result =
      AnimatorControllerLoader::LoadFile(std::string(GUNVALE_SOURCE_DIR) + "/content/animators/soldier.json");
  if (!result.ok()) return nullptr;
  return std::make_shared<const AnimatorControllerDef>(std::move(*result.value));
}

// Steps frames until `done` holds, at most `seconds` of game time; false if it never does.
bool StepUntil(TestWorld& tw, const std::function<bool()>& done, double seconds = 10) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60) + 1; ++frame) {
    if (done()) return true;
    tw.Step();
  }
  return done();
}

// [SECTION] A follower on a route of its own

// A route and a follower on one object: the soldier (with IK, the shipped animation controller,
// vault and slide sounds and the slide's dust) or a vehicle with its mounted gun.
struct RouteRig {
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  PathCreator* route = nullptr;
  GameObject* body = nullptr;
  PathFollower* follower = nullptr;
  CharacterActions* soldier = nullptr;
  TwoBoneIKConstraint* ik = nullptr;
  Animator* animator = nullptr;
  AudioSource* jumpSound = nullptr;
  AudioSource* slideSound = nullptr;
  ParticleSystem* dust = nullptr;

  explicit RouteRig(const std::vector<WaypointDef>& points, bool vehicle = false) {
    Prefs::Install(store.get());
    World::Batch batch(tw.world());
    route = GameObject::Create("Route")->AddComponent<PathCreator>();
    for (const WaypointDef& p : points) {
      route->AddPoint(p.position);
      Waypoint& w = route->waypoints.back();
      w.isStopPoint = p.isStopPoint;
      w.isSlidePoint = p.isSlidePoint;
      w.isJumpOverPoint = p.isJumpOverPoint;
    }
    body = GameObject::Create(vehicle ? "Vehicle" : "Soldier");
    body->transform()->SetPosition(Vector3(50, 0, 50));  // away from the route: the start places it
    follower = body->AddComponent<PathFollower>();
    follower->pathCreator = route;
    follower->isAIVehicle = vehicle;
    if (vehicle) {
      follower->mountedMachineGun = body->AddComponent<MountedMachineGun>();
      return;
    }
    soldier = body->AddComponent<CharacterActions>();
    soldier->twoBoneIKConstraintLeftHand = ik = body->AddComponent<TwoBoneIKConstraint>();
    soldier->animator = animator = body->AddComponent<Animator>();
    animator->SetController(SoldierController());
    soldier->Coverpoint = GameObject::Create("Stop")->AddComponent<CoverPoint>();
    follower->characterActions = soldier;
    follower->JumpSound = jumpSound = Sound("JumpSound");
    follower->SlideSound = slideSound = Sound("SlideSound");
    dust = GameObject::Create("Dust", body->transform())->AddComponent<ParticleSystem>();
    follower->SlideParticles = dust;
  }
  ~RouteRig() { Prefs::Install(nullptr); }
  RouteRig(const RouteRig&) = delete;
  RouteRig& operator=(const RouteRig&) = delete;

  float DistanceTo(size_t waypoint) const {
    return Vector3::Distance(body->transform()->position(), route->waypoints[waypoint].transform->position());
  }

 private:
  AudioSource* Sound(const std::string& name) {
    auto* source = GameObject::Create(name, body->transform())->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = AudioClip::Silent(name, 5.0);
    return source;
  }
};

WaypointDef Point(float z) { return {Vector3(0, 0, z)}; }
WaypointDef VaultPoint(float z) { return {Vector3(0, 0, z), false, false, true}; }
WaypointDef StopPoint(float z, bool slide = false) { return {Vector3(0, 0, z), true, slide, false}; }

TEST(PathFollowerVault, SlowsForItsLengthRestartsWhenStillShortAndGivesBackTheFirstFrameSpeed) {
  RouteRig rig({Point(0), VaultPoint(10), Point(30)});
  rig.follower->moveSpeed = 4;  // the speed of the first frame, which every vault gives back
  rig.tw.Step();
  rig.follower->StartFollowing();

  struct VaultStart {
    double time;
    float distance;
  };
  std::vector<VaultStart> starts;
  bool slowThroughout = true, handOffThroughout = true, wasVaulting = false;
  while (rig.follower->isMoving && Time::time() < 20) {
    rig.tw.Step();
    const bool vaulting = rig.follower->hasStartedJump;
    if (vaulting && !wasVaulting) {
      starts.push_back({Time::time(), rig.DistanceTo(1)});
      EXPECT_TRUE(rig.follower->isJumping);
      EXPECT_TRUE(rig.animator->GetBool("JumpOver"));
      EXPECT_TRUE(rig.jumpSound->isPlaying());
    }
    if (vaulting) {
      slowThroughout = slowThroughout && rig.follower->moveSpeed == 1.0f;
      handOffThroughout = handOffThroughout && rig.ik->weight == 0.0f;
    }
    wasVaulting = vaulting;
  }
  EXPECT_TRUE(slowThroughout);
  EXPECT_TRUE(handOffThroughout);
  ASSERT_EQ(starts.size(), 2u);
  // The first vault starts within 1.5 m; a second of game time at 1 m/s later it has covered 1 m
  // and is still about 0.5 m short, so after one frame at full speed it starts again.
  EXPECT_LE(starts[0].distance, 1.5f);
  EXPECT_GT(starts[0].distance, 1.5f - 4 * kFrame - 1e-4f);
  EXPECT_NEAR(starts[1].time - starts[0].time, 1.0, 2.5 * kFrame);
  EXPECT_NEAR(starts[1].distance, starts[0].distance - 1.0f - 4 * kFrame, 0.02f);

  // The route ends halted at waypoint 0 once the second vault has given the speed back.
  EXPECT_EQ(rig.follower->currentWaypointIndex, 0);
  EXPECT_LT(rig.DistanceTo(2), 0.1f);
  EXPECT_EQ(rig.follower->moveSpeed, 4.0f);
  EXPECT_FALSE(rig.follower->isJumping);
  EXPECT_FALSE(rig.animator->GetBool("JumpOver"));
  rig.tw.StepSeconds(0.2);
  EXPECT_EQ(rig.ik->weight, 1.0f);
}

TEST(PathFollowerSlide, StartsTwoMetresOutAndEndsOnArrivalWithTheHandBackOverAFifteenthOfASecond) {
  RouteRig rig({Point(0), StopPoint(10, true)});
  rig.tw.Step();
  rig.follower->StartFollowing();
  ASSERT_TRUE(StepUntil(rig.tw, [&] { return rig.follower->hasStartedSlide; }));
  EXPECT_LE(rig.DistanceTo(1), 2.0f);
  EXPECT_GT(rig.DistanceTo(1), 2.0f - 5 * kFrame - 1e-4f);
  EXPECT_TRUE(rig.follower->isSliding);
  EXPECT_TRUE(rig.slideSound->isPlaying());
  EXPECT_TRUE(rig.dust->isPlaying());
  EXPECT_EQ(rig.ik->weight, 0.0f);
  EXPECT_TRUE(rig.animator->GetBool("RunningSlide"));

  ASSERT_TRUE(StepUntil(rig.tw, [&] { return rig.follower->isPaused; }));
  EXPECT_LT(rig.DistanceTo(1), 0.1f);
  EXPECT_FALSE(rig.follower->isSliding);
  EXPECT_FALSE(rig.follower->hasStartedSlide);
  EXPECT_FALSE(rig.dust->isPlaying());
  EXPECT_FALSE(rig.animator->GetBool("RunningSlide"));
  // The hand's return silences the slide from its first step on.
  rig.tw.Step();
  EXPECT_FALSE(rig.slideSound->isPlaying());
  rig.tw.StepSeconds(0.05);
  EXPECT_GT(rig.ik->weight, 0.0f);
  EXPECT_LT(rig.ik->weight, 1.0f);
  rig.tw.StepSeconds(0.15);
  EXPECT_EQ(rig.ik->weight, 1.0f);
}

TEST(PathFollowerSounds, TheVaultIsHeardFromVolumeFiveHundredthsAndTheSlideFromATenth) {
  struct Row {
    float volume;
    bool vaultHeard, slideHeard;
  };
  const Row rows[] = {{0.04f, false, false}, {0.05f, true, false}, {0.1f, true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.volume);
    RouteRig rig({Point(0), VaultPoint(5), StopPoint(10, true)});
    DataSaver::Sounds = r.volume;
    rig.tw.Step();
    rig.follower->StartFollowing();
    ASSERT_TRUE(StepUntil(rig.tw, [&] { return rig.follower->hasStartedJump; }));
    EXPECT_EQ(rig.jumpSound->isPlaying(), r.vaultHeard);
    ASSERT_TRUE(StepUntil(rig.tw, [&] { return rig.follower->hasStartedSlide; }));
    EXPECT_EQ(rig.slideSound->isPlaying(), r.slideHeard);
    EXPECT_TRUE(rig.dust->isPlaying());  // the dust is not a sound
  }
}

// A slide that starts while the hand is still going back after a vault keeps the hand off the gun.
TEST(PathFollowerSlide, AHandReturnUnderWayDoesNotLiftTheHandDuringANewSlide) {
  RouteRig rig({Point(0), Point(10)});
  rig.tw.Step();
  rig.follower->StartJumpOver();
  ASSERT_TRUE(StepUntil(rig.tw, [&] { return !rig.follower->isJumping; }));
  rig.tw.Step(2);
  ASSERT_GT(rig.ik->weight, 0.0f);
  ASSERT_LT(rig.ik->weight, 1.0f);
  rig.follower->StartSlide();
  rig.tw.StepSeconds(0.3);
  EXPECT_EQ(rig.ik->weight, 0.0f);
}

TEST(PathFollowerVehicle, DrivesByItselfFromWaypointZeroToItsStopFrozenWhilePaused) {
  RouteRig rig({{Vector3(0, 0, 0)}, {Vector3(6, 0, 0)}, {Vector3(12, 0, 0), true}}, /*vehicle=*/true);
  rig.tw.Step();  // the first frame starts it
  EXPECT_TRUE(rig.follower->isMoving);
  EXPECT_EQ(rig.follower->currentWaypointIndex, 1);
  EXPECT_NEAR(rig.DistanceTo(0), 5 * kFrame, 1e-4f);  // placed on waypoint 0, then one frame's run

  rig.tw.StepSeconds(0.5);
  const Vector3 before = rig.body->transform()->position();
  rig.tw.world().clock().Pause();
  rig.tw.Step(30);
  EXPECT_EQ(rig.body->transform()->position(), before);
  rig.tw.world().clock().SetTimeScale(1);

  ASSERT_TRUE(StepUntil(rig.tw, [&] { return rig.follower->isPaused; }));
  EXPECT_FALSE(rig.follower->isMoving);
  EXPECT_EQ(rig.follower->currentWaypointIndex, 2);
  EXPECT_LT(rig.DistanceTo(2), 0.1f);
  EXPECT_GT(Vector3::Dot(rig.body->transform()->forward(), Vector3::right), 0.99f);  // turned along the route
  // No service calls: arriving in vehicle mode takes none of the player's steps.
  EXPECT_TRUE(rig.tw.TraceOfKind("service").empty());
}

TEST(PathFollowerRoute, StartingFromTheLastWaypointWrapsToZeroAndHaltsThenTheNextStartBeginsAgain) {
  RouteRig rig({Point(0), StopPoint(3)}, /*vehicle=*/true);
  ASSERT_TRUE(StepUntil(rig.tw, [&] { return rig.follower->isPaused; }));
  const Vector3 atStop = rig.body->transform()->position();

  rig.follower->StartFollowing();
  EXPECT_EQ(rig.follower->currentWaypointIndex, 0);
  EXPECT_FALSE(rig.follower->isMoving);
  rig.tw.Step(30);
  EXPECT_EQ(rig.body->transform()->position(), atStop);

  rig.follower->StartFollowing();
  EXPECT_EQ(rig.body->transform()->position(), rig.route->waypoints[0].transform->position());
  EXPECT_EQ(rig.follower->currentWaypointIndex, 1);
  EXPECT_TRUE(rig.follower->isMoving);
}

TEST(PathFollowerRoute, NoRouteOrAnEmptyOneKeepsTheFollowerStill) {
  for (const bool withRoute : {false, true}) {
    SCOPED_TRACE(withRoute);
    RouteRig rig({}, /*vehicle=*/true);
    if (!withRoute) rig.follower->pathCreator = nullptr;
    rig.tw.Step(30);
    rig.follower->StartFollowing();
    rig.tw.Step(30);
    EXPECT_FALSE(rig.follower->isMoving);
    EXPECT_EQ(rig.follower->currentWaypointIndex, 0);
    EXPECT_EQ(rig.body->transform()->position(), Vector3(50, 0, 50));
  }
}

// [SECTION] The soldier's follower in the gameplay scene

// A level of these stops on a route that starts 8 m before the first: waypoint 0 is the start,
// and an ordinary waypoint to the side bends the way into each stop.
LevelDef RouteLevel(std::vector<CoverPointDef> stops) {
  LevelDef level;
  level.waypoints.push_back({Vector3(0, 0, -8)});
  for (size_t i = 0; i < stops.size(); ++i) {
    const float z = 12.0f * static_cast<float>(i);
    stops[i].position = Vector3(0, 0, z);
    level.waypoints.push_back({Vector3(3, 0, z - 4)});
    level.waypoints.push_back({stops[i].position, true});
  }
  if (!stops.empty()) stops[0].isFirstCheckpoint = true;
  level.coverPoints = std::move(stops);
  return level;
}

// The controller scene with the soldier's follower moved onto the soldier's own object, wired to
// the soldier and a camera target smoother, and started the way the level starts it.
struct RouteScene {
  ControllerScene scene;
  PathFollower* follower = nullptr;
  CameraTargetSmoother* smoother = nullptr;

  void Build(const LevelDef& def) {
    scene.Build(def);
    follower = scene.player->pathFollower;
    smoother = follower->_cameraTargetSmoother;
    smoother->smoothSpeedWhenInCover = 2;
    // Start over from a known place: the level's own start has already run a frame or two.
    follower->isMoving = false;
    follower->currentWaypointIndex = 0;
    scene.player->transform()->SetPosition(Vector3(0, 0, -100));  // the start places the soldier
    follower->StartFollowing();
  }

  size_t Arrivals() const {
    size_t n = 0;
    for (const auto& r : scene.tw.TraceOfKind("stop"))
      if (r["event"] == "arrive") ++n;
    return n;
  }
  bool RunToNextStop() {
    const size_t arrived = Arrivals();
    return StepUntil(scene.tw, [&] { return Arrivals() > arrived; });
  }
};

void Store(int levelIndex, int globalLevel) {
  DataSaver::currentLevel = levelIndex;
  DataSaver::GlobalLevels = globalLevel;
}

TEST(PathFollowerStops, ThreePointsToOneStopArriveOnceWithThePlayerStepsInOrder) {
  RouteScene rs;
  ControllerScene& scene = rs.scene;
  Store(4, 4);
  LevelDef def = RouteLevel({Stop(1, 1)});
  def.coverPoints[0].currentCoverNo = 7;
  rs.Build(def);
  CharacterActions& soldier = *scene.player;
  soldier.lastPlayerEliminated = soldier.lastPlayerAtAnyCoverPointEliminated = true;
  soldier.footstepAudioSource = soldier.gameObject()->AddComponent<AudioSource>();
  soldier.footstepAudioSource->clip = AudioClip::Silent("step", 30);
  soldier.footstepAudioSource->Play();
  scene.gh->AirstrikeBtn->SetActive(false);
  EXPECT_EQ(rs.smoother->smoothSpeed, rs.smoother->tempSmoothSpeed);  // running smoothing

  // What the soldier and the HUD look like when each record is written: TakeCover writes the
  // arrival (step 5), the analytics calls come last.
  struct Seen {
    std::string what;
    float smoothSpeed;
    bool flagsCleared, footstepSilent, inCover, crosshairHasTarget, airstrikeShown;
  };
  std::vector<Seen> seen;
  AdjustEventsData cover;  // every field but these two stays empty
  cover.levelNumber = "4";
  cover.checkpoint_id = "7";
  const nlohmann::ordered_json expectedCover = cover.ToJson();
  scene.crosshair->enemy = nullptr;
  Trace::SetSink([&](const Trace::Fields& r) {
    std::string what = r.value("kind", "");
    if (what == "stop") what += ":" + r.value("event", "");
    if (what == "service") what = r.value("op", "");
    if (what != "stop:arrive" && what != "AnalyticsManager.Adjust_Current_Cover" &&
        what != "AnalyticsManager.CustomOtherEvent")
      return;
    seen.push_back({what, rs.smoother->smoothSpeed,
                    !soldier.lastPlayerEliminated && !soldier.lastPlayerAtAnyCoverPointEliminated,
                    !soldier.footstepAudioSource->isPlaying(), soldier.isInCover,
                    scene.crosshair->enemy != nullptr, scene.gh->AirstrikeBtn->activeSelf()});
    if (what == "AnalyticsManager.Adjust_Current_Cover") {
      EXPECT_EQ(r["args"][0], expectedCover);
    }
    if (what == "AnalyticsManager.CustomOtherEvent") {
      EXPECT_EQ(r["args"][0], "level_4_cover_1");
    }
  });

  float nearest0 = 1e9f, nearest1 = 1e9f;
  const auto& points = scene.level()->pathCreator->waypoints;
  ASSERT_TRUE(StepUntil(scene.tw, [&] {
    const Vector3 p = soldier.transform()->position();
    nearest0 = std::min(nearest0, Vector3::Distance(p, points[0].transform->position()));
    nearest1 = std::min(nearest1, Vector3::Distance(p, points[1].transform->position()));
    return rs.follower->isPaused;
  }));
  scene.tw.StepSeconds(2);  // the soldier stays at the stop
  Trace::SetSink(nullptr);

  // Placed on waypoint 0, through waypoint 1, to the stop.
  EXPECT_LT(nearest0, 5 * kFrame + 1e-3f);
  EXPECT_LT(nearest1, 0.1f);
  EXPECT_LT(Vector3::Distance(soldier.transform()->position(), points[2].transform->position()), 0.1f);
  EXPECT_TRUE(rs.follower->isPaused);

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].what, "stop:arrive");
  EXPECT_EQ(seen[0].smoothSpeed, 2.0f);
  EXPECT_TRUE(seen[0].flagsCleared);
  EXPECT_TRUE(seen[0].footstepSilent);
  EXPECT_FALSE(seen[0].inCover);
  EXPECT_FALSE(seen[0].crosshairHasTarget);
  EXPECT_FALSE(seen[0].airstrikeShown);
  EXPECT_EQ(seen[1].what, "AnalyticsManager.Adjust_Current_Cover");
  EXPECT_TRUE(seen[1].inCover);
  EXPECT_TRUE(seen[1].crosshairHasTarget);
  EXPECT_TRUE(seen[1].airstrikeShown);
  EXPECT_EQ(seen[2].what, "AnalyticsManager.CustomOtherEvent");
}

TEST(PathFollowerStops, TheCoverEventsOfGlobalLevelTwelveNameEachStop) {
  RouteScene rs;
  ControllerScene& scene = rs.scene;
  Store(5, 12);
  LevelDef def = RouteLevel({Stop(1, 1), Stop(1, 1), Stop(1, 1)});
  for (int i = 0; i < 3; ++i) def.coverPoints[static_cast<size_t>(i)].currentCoverNo = 21 + i;
  rs.Build(def);
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    ASSERT_TRUE(rs.RunToNextStop());
    ASSERT_FALSE(ControllerScene::ActiveEnemies(scene.stop(s)).empty());  // made on arrival after the first
    ControllerScene::Defeat(scene.stop(s), 1);
  }
  auto covers = scene.ServiceCalls("AnalyticsManager.CustomOtherEvent");
  // The analytics start-up's reachability event is not a cover's.
  std::erase_if(covers, [](const auto& args) { return !args[0].template get<std::string>().starts_with("level_"); });
  ASSERT_EQ(covers.size(), 3u);
  EXPECT_EQ(covers[0][0], "level_12_cover_1");
  EXPECT_EQ(covers[2][0], "level_12_cover_3");
  const auto checkpoints = scene.ServiceCalls("AnalyticsManager.Adjust_Current_Cover");
  ASSERT_EQ(checkpoints.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(checkpoints[i][0]["levelNumber"], "12");
    EXPECT_EQ(checkpoints[i][0]["checkpoint_id"], std::to_string(21 + i));
  }
}

TEST(PathFollowerStops, HoldingTheAimWhileRunningAimsAgainAfterTheWeaponsAutoFireTime) {
  struct Row {
    const char* name;
    bool tutorial, finalCutScene;
    bool aimsAgain;
  };
  const Row rows[] = {
      {"ordinary stop", false, false, true},
      {"tutorial level", true, false, false},
      {"final cut-scene stop", false, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    RouteScene rs;
    ControllerScene& scene = rs.scene;
    Store(3, 3);
    LevelDef def = RouteLevel({Stop(1, 1)});
    def.isTutorialLevel = r.tutorial;
    if (r.finalCutScene) def.coverPoints[0].currentcover = Cover::hasLastCutscene;
    rs.Build(def);
    scene.gh->isInAimState = true;  // the aim button is held through the run
    ASSERT_TRUE(StepUntil(scene.tw, [&] { return rs.follower->isPaused; }));
    scene.tw.StepSeconds(0.25);
    EXPECT_FALSE(scene.crosshair->isZoomed);
    scene.tw.StepSeconds(0.1);
    EXPECT_EQ(scene.crosshair->isZoomed, r.aimsAgain);
  }
}

// The soldier's own cover HUD (shown on arrival) hides the airstrike button on tutorial levels
// and shows the other controls elsewhere; the follower's steps come on top of it.
TEST(PathFollowerStops, TheTutorialsGrenadeLessonAndTheAirstrikeButtonAtAStop) {
  struct Row {
    const char* name;
    bool tutorial, grenadeCover, indoor;
    bool airstrikeBefore, airstrikeAfter;
  };
  const Row rows[] = {
      {"outdoor stop shows the airstrike", false, false, false, false, true},
      {"indoor stop hides it", false, false, true, true, false},
      {"tutorial stop", true, false, false, true, false},
      {"tutorial grenade lesson", true, true, false, true, false},
      {"grenade cover outside the tutorial", false, true, false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    RouteScene rs;
    ControllerScene& scene = rs.scene;
    Store(3, 3);
    LevelDef def = RouteLevel({Stop(1, 1)});
    def.isTutorialLevel = r.tutorial;
    def.coverPoints[0].isGrenadeActivationCover = r.grenadeCover;
    def.coverPoints[0].isIndoor = r.indoor;
    rs.Build(def);
    GameplayHandler& gh = *scene.gh;
    gh.GrenadeTutorialPanel = GameObject::Create("GrenadeTutorialPanel", nullptr, false);
    gh.AimAndFireBtn = GameObject::Create("AimAndFireBtn");
    gh.tutorialAudioSource = GameObject::Create("TutorialVoice")->AddComponent<AudioSource>();
    gh.SecondAudioClip = AudioClip::Silent("second", 3);
    gh.AllOtherControls->SetActive(false);
    gh.AimToFireObj->SetActive(true);
    gh.AirstrikeBtn->SetActive(r.airstrikeBefore);

    ASSERT_TRUE(StepUntil(scene.tw, [&] { return rs.follower->isPaused; }));
    const bool lesson = r.tutorial && r.grenadeCover;
    EXPECT_EQ(gh.AirstrikeBtn->activeSelf(), r.airstrikeAfter);
    EXPECT_EQ(gh.AllOtherControls->activeSelf(), !r.tutorial || lesson);
    EXPECT_EQ(gh.GrenadeTutorialPanel->activeSelf(), lesson);
    EXPECT_EQ(gh.AimAndFireBtn->activeSelf(), !lesson);
    EXPECT_EQ(gh.AimToFireObj->activeSelf(), !lesson);
    EXPECT_EQ(gh.tutorialAudioSource->isPlaying(), lesson);
    if (lesson) {
      EXPECT_EQ(gh.tutorialAudioSource->clip, gh.SecondAudioClip);
    }
  }
}

}  // namespace
}  // namespace gv::test
