/*
 * Checks two guards on the content of the cinematic cameras. The loader must accept the shipped
 * file and refuse copies with one thing broken, pointing at the place. A separate check compares
 * the grenade damage of an enemy's body zones with the health the action camera's final kill has
 * to take, and applies just when some level shows that camera.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "level/content/ContentCatalogue.hpp"
#include "player/ActionCamBullet.hpp"
#include "enemies/content/ActionCameraDamageCheck.hpp"
#include "player/content/CinematicCamerasLoader.hpp"

namespace gv::test {
namespace {

nlohmann::json ShippedJson() {
  std::ifstream in(ContentCatalogue::DefaultDirectory() / CinematicCamerasLoader::kRelativePath);
  return nlohmann::json::parse(in);
}

// One broken copy of the shipped file per row: each is refused at the named place, and the shipped
// file itself loads.
TEST(CinematicCamerasContent, BrokenFilesAreRefusedWithTheirPlace) {
  // The intact file has to pass first; otherwise a row below could fail for a reason other than
  // its own change.
  ASSERT_TRUE(CinematicCamerasLoader::Parse(ShippedJson().dump(), "cinematic_cameras.json").ok());
  struct Row {
    const char* pointer;
    std::function<void(nlohmann::json&)> breakIt;
  };
  // The changes cover zeros where a value above zero is needed, an offset with two numbers, a
  // misspelt key and a missing section. A misspelt key is reported under its own name.
  const Row rows[] = {
      {"/actionCam/speed", [](nlohmann::json& j) { j["actionCam"]["speed"] = 0; }},
      {"/bulletCam/maxBulletCamTime", [](nlohmann::json& j) { j["bulletCam"]["maxBulletCamTime"] = 0; }},
      {"/bulletCam/RPGSettings/slowMoFactor", [](nlohmann::json& j) { j["bulletCam"]["RPGSettings"]["slowMoFactor"] = 0; }},
      {"/actionBullet/closeUpOffset", [](nlohmann::json& j) { j["actionBullet"]["closeUpOffset"] = {1, 2}; }},
      {"/actionCam/sped", [](nlohmann::json& j) { j["actionCam"]["sped"] = 5; }},
      {"/actionCam", [](nlohmann::json& j) { j.erase("actionCam"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pointer);
    nlohmann::json doc = ShippedJson();
    row.breakIt(doc);
    const auto loaded = CinematicCamerasLoader::Parse(doc.dump(), "cinematic_cameras.json");
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.errors.front().file, "cinematic_cameras.json");
    // Matches the start of the pointer, so an error reported deeper inside the named place is
    // accepted too.
    EXPECT_EQ(loaded.errors.front().pointer.rfind(row.pointer, 0), 0u) << loaded.errors.front().ToString();
  }
}

// With any level showing the action camera, every zone must take at least the camera's health in
// grenade damage, or the "final" enemy could live through the impact.
TEST(CinematicCamerasContent, ActionCameraLevelsNeedZonesThatTheImpactAlwaysKills) {
  auto zone = [](const char* name, float damage) {
    EnemyBodyPartDef part;
    part.name = name;
    part.GrenadeDamage = damage;
    return part;
  };
  // Only the 49.5 in the middle is too low, so the one expected error carries index 1 and that
  // zone's name.
  const std::vector<EnemyBodyPartDef> zones = {zone("Body", 60), zone("LeftForearm", 49.5f), zone("Head", 100)};
  EXPECT_TRUE(CheckActionCameraDamage({}, zones, "enemy.json").empty()) << "no level shows the camera";
  const ContentErrors errors = CheckActionCameraDamage({6, 10}, zones, "enemy.json");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "enemy.json");
  EXPECT_EQ(errors[0].pointer, "/bodyParts/1/GrenadeDamage");
  EXPECT_NE(errors[0].message.find("LeftForearm"), std::string::npos) << errors[0].message;
  // Damage equal to the health is enough: the limit itself passes.
  EXPECT_TRUE(CheckActionCameraDamage({6}, {zone("Body", ActionCamBullet::kFinalKillHealth)}, "enemy.json").empty());
}

}  // namespace
}  // namespace gv::test
