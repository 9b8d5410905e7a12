#include "level/content/EnvironmentLoader.hpp"

#include "level/content/PropsLoader.hpp"
#include "level/content/SharedReaders.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

using S = SharedReaders;

constexpr CountRange kBoxes{0, 4096};
constexpr CountRange kLights{0, 64};
constexpr FloatRange kIntensity{0, 8};
constexpr FloatRange kLightRange{0.1, 500};  // metres

void ReadLight(ObjectReader& r, LightDef& l) {
  r.Enum("type", l.type, S::LightTypeNames(), Need::Required);
  r.Vector("position", l.position, S::kCoordinate);
  r.Vector("rotation", l.rotation, S::kAngle);
  r.Colour("color", l.color);
  r.Float("intensity", l.intensity, kIntensity);
  r.Float("range", l.range, kLightRange);
}

// The name is what the scene registry and the loading screen know the scene by.
auto CheckName(std::string_view sceneName) {
  return [name = std::string(sceneName)](const EnvironmentDef& e, ContentContext& context) {
    if (e.name != name) {
      context.Report("/name", Cat("expected \"", name, "\" (the scene this file is loaded for), got ",
                                  ObjectReader::Describe(e.name)));
    }
  };
}

constexpr CountRange kTraffic{0, 16};
constexpr CountRange kRoutePoints{2, 64};
constexpr FloatRange kVehicleSize{0.3, 20};  // metres
constexpr FloatRange kSpeed{0.1, 50};        // metres per second; turning factor per second

void ReadTraffic(ObjectReader& r, TrafficRouteDef& t) {
  r.Text("name", t.name, S::kMaxNameBytes, Need::Required);
  r.Vector("size", t.size, kVehicleSize, Need::Required);
  r.Colour("color", t.color);
  r.Float("moveSpeed", t.moveSpeed, kSpeed);
  r.Float("rotationSpeed", t.rotationSpeed, kSpeed);
  r.Vectors("waypoints", t.waypoints, kRoutePoints, S::kCoordinate, Need::Required);
  r.Bool("parksAtEnd", t.parksAtEnd);
}

}  // namespace

void EnvironmentLoader::Read(ObjectReader& root, EnvironmentDef& environment) {
  root.Text("name", environment.name, S::kMaxNameBytes, Need::Required);
  root.Colour("skyColor", environment.skyColor);
  root.Colour("ambientColor", environment.ambientColor);
  root.Object("ground", environment.ground, S::ReadBox, Need::Required);
  root.Objects("walls", environment.walls, kBoxes, S::ReadBox);
  root.Objects("crates", environment.crates, kBoxes, S::ReadBox);
  root.Objects("buildings", environment.buildings, kBoxes, S::ReadBox);
  root.Objects("props", environment.props, kBoxes, S::ReadBox);
  root.Objects("lights", environment.lights, kLights, ReadLight);
  root.Objects("breakables", environment.breakables, kBoxes, PropsLoader::ReadPlacement);
  root.Objects("traffic", environment.traffic, kTraffic, ReadTraffic);
}

ContentResult<EnvironmentDef> EnvironmentLoader::Load(const std::filesystem::path& file,
                                                      std::string_view sceneName) {
  return LoadContentFile<EnvironmentDef>(file, kVersion, Read, CheckName(sceneName));
}

ContentResult<EnvironmentDef> EnvironmentLoader::Parse(std::string_view text, std::string file,
                                                       std::string_view sceneName) {
  return LoadContentText<EnvironmentDef>(text, std::move(file), kVersion, Read, CheckName(sceneName));
}

}  // namespace gv
