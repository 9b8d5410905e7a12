#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "level/content/AirstrikeLoader.hpp"
#include "level/content/ContentCatalogue.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

json ShippedAirstrikeJson() {
  json doc;
  std::ifstream(ContentCatalogue::DefaultDirectory() / AirstrikeLoader::kRelativePath) >> doc;
  return doc;
}

std::string Errors(const ContentErrors& errors) {
  std::string all;
  for (const ContentError& e : errors) all += e.ToString() + "\n";
  return all;
}

TEST(AirstrikeContent, BrokenTuningIsRefusedWithItsPlace) {
  struct Row {
    void (*edit)(json&);
    const char* pointer;
  };
  const Row rows[] = {
      {[](json& d) { d.erase("flightHeight"); }, "/flightHeight"},
      {[](json& d) { d["planeCount"] = 0; }, "/planeCount"},
      {[](json& d) { d["plane"]["startDroppingDistance"] = -1; }, "/plane/startDroppingDistance"},
      {[](json& d) { d["missile"]["damageLayers"] = {10, 10}; }, "/missile/damageLayers/1"},
      {[](json& d) { d["missile"]["damageLayers"] = {32}; }, "/missile/damageLayers/0"},
      {[](json& d) { d["planes"] = 3; }, "/planes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pointer);
    json doc = ShippedAirstrikeJson();
    r.edit(doc);
    const auto result = AirstrikeLoader::Parse(doc.dump(), "airstrike.json");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].file, "airstrike.json");
    EXPECT_EQ(result.errors[0].pointer, r.pointer) << Errors(result.errors);
  }
}

// The shipped levels pass; a point moved far from its stop's flight, or a flight too high for
// the drop distance, is refused at the point, naming the plane that passes too far.
TEST(AirstrikeContent, EveryPlaneMustPassWithinTheDropDistanceOfItsStopsPoint) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok()) << Errors(catalogue.errors);
  const AirstrikeDef& shipped = catalogue.value->airstrike;
  LevelDef level = catalogue.value->levels[5];
  ASSERT_GE(level.AirstrikePoints.size(), 2u);
  ContentErrors errors;
  AirstrikeLoader::CheckLevel(shipped, level, "levels/level_05.json", errors);
  EXPECT_TRUE(errors.empty()) << Errors(errors);

  // Turned away from the soldier: the planes start on his side of it and fly away from it.
  level.AirstrikePoints[1].rotation.y += 180;
  AirstrikeLoader::CheckLevel(shipped, level, "levels/level_05.json", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "levels/level_05.json");
  EXPECT_EQ(errors[0].pointer, "/AirstrikePoints/1");
  EXPECT_NE(errors[0].message.find("plane 1 of 3"), std::string::npos) << errors[0].message;

  AirstrikeDef high = shipped;
  high.flightHeight = 80;
  errors.clear();
  AirstrikeLoader::CheckLevel(high, catalogue.value->levels[5], "levels/level_05.json", errors);
  EXPECT_EQ(errors.size(), catalogue.value->levels[5].AirstrikePoints.size());
}

}  // namespace
}  // namespace gv
