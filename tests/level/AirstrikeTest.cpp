/*
 * Runs the airstrike from the call to the last blast in a level of two stops, using the shipped
 * tuning. StrikeScene sets the stored progress, builds the level with the airstrike attached and
 * brings the soldier to the first stop. CallAirstrike then spends stock, asks for an ad or
 * refuses, and planes appear over later steps and drop missiles. The tests read the outcome from
 * the saved counters, the gameplay handler, the planes in the world and the blast events in the
 * trace. One test checks the flight geometry by itself, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "level/AirstrikeBuilder.hpp"
#include "level/AirstrikeFlight.hpp"
#include "level/Missile.hpp"
#include "level/PlaneController.hpp"
#include "level/content/AirstrikeLoader.hpp"
#include "level/ControllerScene.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "support/ShippedEnemies.hpp"

namespace gv::test {
namespace {

const AirstrikeDef& ShippedAirstrike() {
  // Loaded once, on first use, and shared by the tests. If loading fails, the test that asked
  // first records the failure and later ones get a default definition.
  static const AirstrikeDef def = [] {
    auto loaded = AirstrikeLoader::Load(ContentCatalogue::DefaultDirectory() / AirstrikeLoader::kRelativePath);
    EXPECT_TRUE(loaded.ok());
    return loaded ? *loaded.value : AirstrikeDef{};
  }();
  return def;
}

// The soldier at the first of two stops, its two enemies 20 m ahead, the stop's airstrike point
// over them facing the soldier, ground under everything, and the shipped airstrike.
struct StrikeScene {
  ControllerScene scene;
  GameplayHandler* gh = nullptr;
  AirstrikeManager* airstrike = nullptr;
  static constexpr Vector3 kMarker{0.5f, 3, 20};

  explicit StrikeScene(bool withPoints = true, const std::function<void()>& stored = {}) {
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 7;
    DataSaver::AirstrikeFiredOnce = 1;
    DataSaver::AirstrikeCount = 2;
    // Runs after the defaults above and before the level is built, so a test can replace a stored
    // value, such as a stock of 0, and the scene starts with it.
    if (stored) stored();
    LevelDef level = Level({Stop(2, 2), Stop(2, 2)});
    if (withPoints) level.AirstrikePoints = {{kMarker, Vector3(0, 180, 0)}, {Vector3(0.5f, 3, 58), Vector3(0, 180, 0)}};
    // The hook runs inside Build, before the level starts, so the airstrike and the enemy template
    // are in place when the stops need them.
    scene.beforeStart = [this](ControllerScene& s) {
      GameObject* ground = GameObject::Create("Ground");
      ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
      // 1 m thick and centred at -0.5, so its top lies at height 0.
      ground->AddComponent<BoxCollider>()->size = Vector3(400, 1, 400);
      s.gh->airstrikeManager = airstrike = AirstrikeBuilder::Build(ShippedAirstrike(), s.gh, s.player->transform());
      // Enemies with hit zones, as the game makes them.
      const EnemyTemplate enemy = MakeEnemyTemplate(ShippedEnemyContent());
      for (const Handle<LevelsHandler>& l : s.gh->levels) l->EnemyToSpawn = enemy;
    };
    scene.Build(level);
    gh = scene.gh;
    scene.ArriveAtStop();
  }

  std::vector<PlaneController*> Planes() { return scene.tw.world().FindObjectsOfType<PlaneController>(); }
  size_t AdRequests() const { return scene.ServiceCalls("Controller.RewardedVideo").size(); }
  std::vector<nlohmann::ordered_json> Blasts() const {
    std::vector<nlohmann::ordered_json> blasts;
    // The trace holds other airstrike events too, and only the blasts carry the point and hit
    // count the tests read.
    for (const auto& r : scene.tw.TraceOfKind("airstrike"))
      if (r["event"] == "blast") blasts.push_back(r);
    return blasts;
  }
};

TEST(AirstrikeFlight, ShippedTuningPassesEveryPlaneWithinItsDropDistance) {
  const AirstrikeDef& def = ShippedAirstrike();
  const AirstrikeFlight flight{def.planeSpacing, def.spawnDistanceBehindPlayer, def.flightHeight, def.exitDistance,
                               def.planeCount};
  const Quaternion facing = Quaternion::Euler(0, 180, 0);
  // Stop distances in front of a soldier at the origin. A plane that never came within
  // startDroppingDistance of the marker would fly past without dropping.
  for (const float ahead : {10.0f, 18.0f, 30.0f}) {
    const Vector3 marker(0, 3, ahead);
    for (int i = 0; i < def.planeCount; ++i)
      EXPECT_LT(AirstrikeFlight::ClosestPass(flight.Start(marker, facing, i), flight.Exit(marker, Vector3::zero), marker),
                def.plane.startDroppingDistance);
  }
  // The defaults fly 80 m up and drop within 20 m: they never drop.
  const AirstrikeFlight defaults;
  // Planes 80 m up cannot come closer than 80 m to a marker on the ground, far beyond 20 m. This
  // shows that the shipped file must override the defaults.
  const Vector3 ground(0, 0, 18);
  EXPECT_GT(AirstrikeFlight::ClosestPass(defaults.Start(ground, facing, 1), defaults.Exit(ground, Vector3::zero), ground),
            20);
}

// The whole strike: the stock spent, three planes 0.5 s apart and 15 m apart sideways, nine
// missiles that burst on the marker's ground, enemies hurt and alerted.
TEST(Airstrike, ThreePlanesDropNineMissilesOnTheMarker) {
  StrikeScene at;
  ASSERT_TRUE(at.scene.player->isInCover);
  at.scene.tw.Step(2);  // the constraint has carried the marker onto the stop's point
  EXPECT_LT(Vector3::Distance(at.airstrike->EnemyPos->position(), StrikeScene::kMarker), 0.01f);
  at.airstrike->CallAirstrike();
  EXPECT_EQ(DataSaver::AirstrikeCount, 1);
  EXPECT_EQ(at.gh->AirstrikeCountText->text, "1");
  EXPECT_EQ(at.gh->totalAirstrikeUsed, 1);
  EXPECT_TRUE(at.gh->AirStrikeRunning);

  std::vector<std::pair<float, Vector3>> appeared;  // game time, start position
  std::vector<Handle<PlaneController>> seen;
  const float calledAt = Time::time();
  int dropped = 0;
  // At most 20 s of game time. The loop ends early once nine blasts are traced and the last plane
  // has gone.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    at.scene.tw.Step();
    for (PlaneController* plane : at.Planes()) {
      // Planes stay in the world for many frames, so each is recorded once, in the frame it is
      // first seen. Handles are kept because the planes are destroyed later.
      if (std::find(seen.begin(), seen.end(), Handle<PlaneController>(plane)) != seen.end()) continue;
      seen.push_back(plane);
      appeared.push_back({Time::time() - calledAt, plane->startPosition});
    }
    dropped = 0;
    for (const auto& plane : seen)
      if (plane) dropped += plane->missilesDropped();
    if (at.Blasts().size() >= 9 && at.Planes().empty()) break;
  }
  ASSERT_EQ(appeared.size(), 3u);
  // The first plane comes 1 s after the call, the others at about 1.5 s and 2 s; 0.05 s allows
  // three frames.
  EXPECT_NEAR(appeared[0].first, 1.0f, 0.05f);
  EXPECT_NEAR(appeared[1].first - appeared[0].first, 0.5f, 0.05f);
  EXPECT_NEAR(appeared[2].first - appeared[1].first, 0.5f, 0.05f);
  EXPECT_NEAR(Vector3::Distance(appeared[0].second, appeared[1].second), 15, 0.01f);
  EXPECT_NEAR(Vector3::Distance(appeared[2].second, appeared[1].second), 15, 0.01f);
  EXPECT_NEAR(appeared[1].second.x, StrikeScene::kMarker.x, 0.01f) << "the middle plane is over the marker";

  const auto blasts = at.Blasts();
  ASSERT_EQ(blasts.size(), 9u);
  int hits = 0;
  for (const auto& b : blasts) {
    const Vector3 point(b["at"][0], b["at"][1], b["at"][2]);
    // Height is left out, so this is the distance along the ground from the marker, which itself
    // hangs at height 3.
    EXPECT_LT(std::hypot(point.x - StrikeScene::kMarker.x, point.z - StrikeScene::kMarker.z), 15) << b.dump();
    hits += b["hits"].get<int>();
  }
  EXPECT_GT(hits, 0) << "the enemies under the marker were struck";
  EXPECT_TRUE(at.scene.player->ShotFired);
  at.scene.tw.StepSeconds(10);
  EXPECT_FALSE(at.gh->AirStrikeRunning);
}

// Contact sets a missile off once: every hit zone collider in its radius takes the blast once,
// and the missile is gone.
TEST(Airstrike, AMissileAmongTheEnemiesHitsEveryZoneInRangeOnce) {
  StrikeScene at;
  const auto enemies = ControllerScene::ActiveEnemies(at.scene.stop(0));
  ASSERT_EQ(enemies.size(), 2u);
  // Counts the zones on the living enemies of this stop, to be compared with the single blast's
  // hits.
  size_t zones = 0;
  for (const Handle<Transform>& e : at.scene.stop(0)->Enemies)
    if (e && e->gameObject()->activeSelf()) zones += e->gameObject()->GetComponentsInChildren<EnemyHitDetection>().size();
  ASSERT_GT(zones, 0u);
  const Vector3 between = (enemies[0]->transform()->position() + enemies[1]->transform()->position()) / 2;
  // The plane serves only to make a missile and is then destroyed, so it drops none of its own
  // into the trace.
  PlaneController* plane = at.airstrike->planeTemplate();
  Missile* missile = plane->missileTemplate();
  GameObject::Destroy(plane->gameObject());
  missile->dropRadius = 0;
  missile->transform()->SetPosition(between + Vector3(0, 1.2f, 0));
  missile->SetTargetPosition(between, at.gh);
  // The raw pointer would dangle once the missile is gone; the handle turns false instead, which
  // also ends the loop within its 2 s.
  Handle<Missile> handle = missile;
  for (int frame = 0; frame < 120 && handle; ++frame) at.scene.tw.Step();
  EXPECT_FALSE(handle) << "removed after its blast";
  const auto blasts = at.Blasts();
  ASSERT_EQ(blasts.size(), 1u);
  // A zone left out would make the count smaller, and one struck twice would make it larger.
  EXPECT_EQ(blasts[0]["hits"].get<size_t>(), zones);
}

TEST(Airstrike, WithAnEmptyStockAGrantedAdSetsTwoAndLaunchesARefusedOneNothing) {
  for (const bool fill : {true, false}) {
    SCOPED_TRACE(fill);
    StrikeScene at(true, [] { DataSaver::AirstrikeCount = 0; });
    if (!fill) AdNetwork::SetFillMode(AdFillMode::NoFill);
    at.airstrike->CallAirstrike();
    const auto ads = at.scene.ServiceCalls("Controller.RewardedVideo");
    ASSERT_EQ(ads.size(), 1u);
    // The number at the end is GlobalLevels, 7 here, and not currentLevel, which is 3.
    EXPECT_EQ(ads[0][0], "buy_Airstrike_Gameplay7");
    at.scene.tw.StepSeconds(2);
    // A granted ad sets the stock to 2 and the launch takes one, leaving 1. A refused ad leaves it
    // at 0 and launches nothing.
    EXPECT_EQ(DataSaver::AirstrikeCount, fill ? 1 : 0);
    EXPECT_EQ(at.gh->totalRewardedAdsWatched, fill ? 1 : 0);
    EXPECT_EQ(at.gh->totalRWDWatechedForAirstrike, fill ? 1 : 0);
    EXPECT_EQ(at.gh->totalAirstrikeUsed, fill ? 1 : 0);
    EXPECT_EQ(at.Planes().empty(), !fill);
  }
}

// Aiming, firing or fallen: nothing is spent, no ad offered, no plane sent.
TEST(Airstrike, RefusedWhileTheSoldierAimsFiresOrHasFallen) {
  struct Row {
    const char* why;
    void (*set)(CharacterActions&);
  };
  const Row rows[] = {
      {"aiming", [](CharacterActions& p) { p.okStopGrenadeBeacuseFiring = true; }},
      {"firing", [](CharacterActions& p) { p.isFiring = true; }},
      {"dead", [](CharacterActions& p) { p.isAlive = false; }},
  };
  for (const Row& r : rows) {
    // A stock of 2 would show a wrongful spend, and a stock of 0 a wrongful offer of an ad.
    for (const int stock : {2, 0}) {
      SCOPED_TRACE(std::string(r.why) + ", stock " + std::to_string(stock));
      StrikeScene at(true, [stock] { DataSaver::AirstrikeCount = stock; });
      r.set(*at.scene.player);
      at.airstrike->CallAirstrike();
      // An accepted call shows its first plane after about 1 s, so 2 s is long enough to prove
      // that none is coming.
      at.scene.tw.StepSeconds(2);
      EXPECT_EQ(DataSaver::AirstrikeCount, stock);
      EXPECT_EQ(at.AdRequests(), 0u);
      EXPECT_TRUE(at.Planes().empty());
      EXPECT_FALSE(at.gh->AirStrikeRunning);
    }
  }
}

TEST(Airstrike, ALevelWithoutAirstrikePointsSpendsTheStockButSendsNoPlane) {
  StrikeScene at(false);
  at.airstrike->CallAirstrike();
  at.scene.tw.StepSeconds(2);
  // The stock goes from 2 to 1 and the use is counted before the missing point stops the strike,
  // and the running flag ends up cleared.
  EXPECT_EQ(DataSaver::AirstrikeCount, 1);
  EXPECT_EQ(at.gh->totalAirstrikeUsed, 1);
  EXPECT_TRUE(at.Planes().empty());
  EXPECT_FALSE(at.gh->AirStrikeRunning);
}

// Moving on to the next stop hands the marker that stop's point.
TEST(Airstrike, TheMarkerFollowsTheCurrentStopsPoint) {
  StrikeScene at;
  // The soldier moves on once the stop's two enemies are down, so they are defeated before he can
  // arrive at the second.
  ControllerScene::Defeat(at.scene.stop(0), 2);
  at.scene.tw.StepSeconds(2);
  ASSERT_TRUE(at.scene.ArriveAtStop());
  // The marker is carried by a constraint, which needs a step after the arrival to reach the new
  // point at 58 m.
  at.scene.tw.Step();
  EXPECT_LT(Vector3::Distance(at.airstrike->EnemyPos->position(), Vector3(0.5f, 3, 58)), 0.01f);
}

}  // namespace
}  // namespace gv::test
