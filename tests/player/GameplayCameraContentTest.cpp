#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "level/content/ContentCatalogue.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/math/Mathf.hpp"
#include "player/CamFollow.hpp"
#include "player/CameraTargetSmoother.hpp"
#include "player/SoldierBuilder.hpp"
#include "player/RigScene.hpp"
#include "player/content/ApplyGameplayCamera.hpp"
#include "player/content/GameplayCameraLoader.hpp"
#include "support/ShippedPlayer.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

std::filesystem::path ShippedFile() {
  return ContentCatalogue::DefaultDirectory() / GameplayCameraLoader::kRelativePath;
}

// Reads the file afresh on each call, so a caller may damage its copy freely.
nlohmann::json ShippedJson() {
  std::ifstream in(ShippedFile());
  return nlohmann::json::parse(in);
}

TEST(GameplayCameraContent, TheShippedRigIsOverTheShoulderLowerWhenSittingAndCloserInAim) {
  const auto loaded = GameplayCameraLoader::Load(ShippedFile());
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front().ToString();
  const GameplayCameraDef& def = *loaded.value;
  EXPECT_FLOAT_EQ(def.transitionSpeed, 5);
  EXPECT_FLOAT_EQ(def.CameraLookTowardsCrosshair, 0.3f);
  // Only the four cover entries are compared; they run left sitting, right sitting, left standing,
  // right standing. An even index is therefore a left cover, and its shift must be negative.
  for (size_t i = 0; i < 4; ++i) {
    const CameraStateData& d = def.AllCameraStateData[i];
    SCOPED_TRACE(d.Name);
    EXPECT_LT(d.ZoomInFOV, d.ZoomOutFOV);
    EXPECT_GT(d.ZoomInDistance, d.ZoomOutDistance);  // the aim brings the camera forward
    EXPECT_EQ(d.ZoomInRightShift < 0, i % 2 == 0);   // over the left shoulder at left covers
  }
  // Adding 2 gives the standing entry on the same side: 0 is compared with 2, and 1 with 3.
  for (size_t sitting : {0, 1})
    EXPECT_LT(def.AllCameraStateData[sitting].ZoomOutHeight,
              def.AllCameraStateData[sitting + 2].ZoomOutHeight);
}

TEST(GameplayCameraContent, AppliedToTheRigAndTheSmootherItDrivesTheirData) {
  const auto loaded = GameplayCameraLoader::Load(ShippedFile());
  ASSERT_TRUE(loaded.ok());
  GameplayCameraDef def = *loaded.value;
  // The two speeds are overwritten with distinct values, so the results below show that they came
  // from this definition and were not swapped.
  def.smoothSpeed = 40;
  def.smoothSpeedWhenInCover = 10;
  RigScene s;
  ApplyGameplayCamera(def, *s.rig);
  s.rig->SwitchCameraStateData(CameraState::SittingRight);
  EXPECT_EQ(s.rig->currentcameraStatedata.Name, "Sitting Right");

  auto* smoother = GameObject::Create("Camera Target")->AddComponent<CameraTargetSmoother>();
  ApplyGameplayCamera(def, *smoother);  // after its creation: the running speed is the applied one
  // Cover comes first, so the running speed has to be restored from what was applied and cannot
  // simply still be there.
  smoother->SwitchSmoothSpeedToCover();
  EXPECT_FLOAT_EQ(smoother->smoothSpeed, 10);
  smoother->SwitchSmoothSpeedToRunning();
  EXPECT_FLOAT_EQ(smoother->smoothSpeed, 40);
}

// At a stop, out of aim, the shipped rig looks down over the soldier and turns towards the fan
// the level content puts a stop's enemies in (13 to 28 m out; within 32 degrees either side of a
// low cover, 6 to 34 degrees to the lean side of a tall one): every enemy of the fan shows left
// of the HUD's column of buttons on the right, and above the soldier's helmet wherever it would
// otherwise stand behind him; the soldier himself stands off the middle, to his cover's side.
TEST(GameplayCameraContent, AtAStopTheFightShowsClearOfTheSoldierAndTheButtons) {
  constexpr float kButtonsLeftEdge = 975.0f / 1280.0f;  // of the view's width at 16:9
  struct Row {
    CameraState state;
    bool sitting, left;
    std::vector<float> fan;  // degrees right of the stop's heading
  };
  const Row rows[] = {
      {CameraState::SittingLeft, true, true, {-32, -16, 0, 16, 32}},
      {CameraState::SittingRight, true, false, {-32, -16, 0, 16, 32}},
      {CameraState::StandingLeft, false, true, {-34, -20, -6}},
      {CameraState::StandingRight, false, false, {6, 20, 34}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.state));
    TestWorld tw;
    const Soldier s = BuildSoldier(ShippedPlayerContent());
    s.virtualCamera->GetBody<ThirdPersonFollow>()->cameraSide = 0.51f;  // what every cover arrival sets
    s.camFollow->SwitchCameraStateData(r.state);
    s.camFollow->ZoomOut();
    tw.StepSeconds(2);
    const Camera& camera = *s.mainCamera;
    auto view = [&](const Vector3& p) { return camera.ScreenToViewportPoint(camera.WorldToScreenPoint(p)); };
    const Vector3 head = view({0, r.sitting ? 1.35f : 1.9f, 0});  // the top of his helmet
    const Vector3 feet = view(Vector3::zero);
    for (float degrees : r.fan) {
      for (float out : {13.0f, 28.0f}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees, " << out << " m");
        const float a = degrees * Mathf::Deg2Rad;
        const Vector3 enemy = view({std::sin(a) * out, 1.2f, 0.9f + std::cos(a) * out});  // his chest
        EXPECT_GT(enemy.x, 0.03f) << "inside the view";
        EXPECT_LT(enemy.x, kButtonsLeftEdge) << "clear of the buttons";
        EXPECT_TRUE(enemy.y > head.y || std::abs(enemy.x - feet.x) > 0.07f) << "behind the soldier";
      }
    }
    EXPECT_GT(std::abs(feet.x - 0.5f), 0.08f);
    EXPECT_EQ(feet.x > 0.5f, r.left) << "the camera is on the side he leans out to";
  }
}

TEST(GameplayCameraContent, ABrokenFileIsRefusedWithTheFileAndThePlace) {
  struct Row {
    const char* pointer;   // JSON pointer of the change
    nlohmann::json value;  // null removes the key
    const char* expected;  // the error line, after the file name
  };
  const Row rows[] = {
      {"/AllCameraStateData/1/ZoomInFOV", 0,
       "/AllCameraStateData/1/ZoomInFOV: expected a number from 1 to 179"},
      {"/AllCameraStateData/3/Name", "Sitting Right",
       "/AllCameraStateData/3/Name: expected \"Standing Right\""},
      {"/AllCameraStateData/4", nullptr, "/AllCameraStateData: expected"},
      {"/AllCameraStateData/0/ZoomOutHeight", nullptr, "/AllCameraStateData/0/ZoomOutHeight:"},
      {"/transitionSpeed", 0, "/transitionSpeed: expected a number from 0.01"},
      {"/AllCameraStateData/2/ZoomInFov", 40, "/AllCameraStateData/2/ZoomInFov: unknown key"},
      {"/viewPitch", 45, "/viewPitch: expected a number from -30 to 30"},
      {"/AllCameraStateData/3/ZoomOutTurn", 90, "/AllCameraStateData/3/ZoomOutTurn: expected a number from -45 to 45"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pointer);
    nlohmann::json doc = ShippedJson();
    const nlohmann::json::json_pointer at(r.pointer);
    nlohmann::json& parent = doc[at.parent_pointer()];
    if (!r.value.is_null())
      doc[at] = r.value;
    else if (parent.is_array())
      parent.erase(std::stoul(at.back()));
    else
      parent.erase(at.back());
    const auto loaded = GameplayCameraLoader::Parse(doc.dump(), "cameras/broken.json");
    ASSERT_FALSE(loaded.ok());
    const std::string line = loaded.errors.front().ToString();
    EXPECT_EQ(line.rfind(std::string("cameras/broken.json: ") + r.expected, 0), 0u) << line;
  }
}

}  // namespace
}  // namespace gv::test
