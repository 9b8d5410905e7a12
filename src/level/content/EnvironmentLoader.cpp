/*
 * Turns an environment's JSON into an EnvironmentDef in two stages: readers that judge one field
 * at a time, then a check across the whole definition. Load and Parse differ only in their source,
 * a path or text in memory; both hand the same Read and the same check to the shared content
 * functions. The check made by CheckName matches names and indices between lists, which no single
 * reader can see. It reports each problem to the ContentContext and carries on, so one run can
 * give several errors.
 */
#include "level/content/EnvironmentLoader.hpp"

#include "level/content/PropsLoader.hpp"
#include "level/content/SharedReaders.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

using S = SharedReaders;

// Shared by the four box lists, the breakables and the material switchers, so a change here moves
// the limit of all six.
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
  r.Enum("shadows", l.shadows, S::LightShadowNames());
}

constexpr CountRange kMaterials{0, 64};
constexpr IntRange kMaterialSlot{0, 15};
// Name and value are the same text, so the enum reader serves as a list of allowed words and hands
// back the word itself.
constexpr EnumName<std::string_view> kLookNames[] = {
    {"Plain", "Plain"}, {"Concrete", "Concrete"}, {"Metal", "Metal"}, {"Sand", "Sand"}};

void ReadMaterial(ObjectReader& r, MaterialDef& m) {
  r.Text("name", m.name, S::kMaxNameBytes, Need::Required);
  std::string_view look;
  // m.look is assigned only when Enum returns true; otherwise the look that MaterialDef started
  // with stays.
  if (r.Enum("look", look, std::span<const EnumName<std::string_view>>(kLookNames))) m.look = std::string(look);
  r.Colour("color", m.color);
}

// The three names are only read here. Whether they lead anywhere is decided in CheckWorldEffects,
// once the lists they refer to are filled.
void ReadMaterialSwitcher(ObjectReader& r, MaterialSwitcherDef& m) {
  r.Text("object", m.object, S::kMaxNameBytes, Need::Required);
  r.Text("highEndMaterial", m.highEndMaterial, S::kMaxNameBytes, Need::Required);
  r.Text("lowEndMaterial", m.lowEndMaterial, S::kMaxNameBytes, Need::Required);
  r.Int("materialIndexToReplace", m.materialIndexToReplace, kMaterialSlot);
}

// Exact, case-sensitive match. Breakables are not searched, so a switcher that names one is
// reported as having no box.
bool NamesBox(const EnvironmentDef& e, const std::string& name) {
  if (e.ground.name == name) return true;
  // Pointers let one loop visit the four vectors without copying them. A new box list must be
  // added here too, or its names count as unknown.
  for (const auto* list : {&e.walls, &e.crates, &e.buildings, &e.props})
    for (const BoxDef& b : *list)
      if (b.name == name) return true;
  return false;
}

bool NamesMaterial(const EnvironmentDef& e, const std::string& name) {
  for (const MaterialDef& m : e.materials)
    if (m.name == name) return true;
  return false;
}

// A switcher names a box and two materials of its own file; the light handler's indices name
// lights of the file.
void CheckWorldEffects(const EnvironmentDef& e, ContentContext& context) {
  for (size_t i = 0; i < e.materialSwitchers.size(); ++i) {
    const MaterialSwitcherDef& m = e.materialSwitchers[i];
    const std::string at = Cat("/materialSwitchers/", i);
    if (!NamesBox(e, m.object))
      context.Report(at + "/object", Cat("no box of this environment is named \"", m.object, "\""));
    // Both materials are looked up whatever the object check gave, so one switcher can produce up
    // to three errors.
    for (const auto& [key, material] : {std::pair{"/highEndMaterial", &m.highEndMaterial},
                                        std::pair{"/lowEndMaterial", &m.lowEndMaterial}})
      if (!NamesMaterial(e, *material))
        context.Report(at + key, Cat("no material of this environment is named \"", *material, "\""));
  }
  for (size_t i = 0; i < e.realtimeLightHandler.size(); ++i) {
    const int light = e.realtimeLightHandler[i];
    // Only the upper end is tested, because Read already limits the values to 0 and above. With 3
    // lights, 0 to 2 pass and 3 is reported; with no lights even 0 is reported. The cast keeps the
    // comparison signed.
    if (light >= static_cast<int>(e.lights.size()))
      context.Report(Cat("/realtimeLightHandler/", i),
                     Cat("light ", light, " does not exist (the file has ", e.lights.size(), ")"));
  }
}

// The name is what the scene registry and the loading screen know the scene by.
auto CheckName(std::string_view sceneName) {
  // The lambda owns a copy of the scene name, so it does not depend on how long the caller's view
  // lives.
  return [name = std::string(sceneName)](const EnvironmentDef& e, ContentContext& context) {
    if (e.name != name) {
      context.Report("/name", Cat("expected \"", name, "\" (the scene this file is loaded for), got ",
                                  ObjectReader::Describe(e.name)));
    }
    CheckWorldEffects(e, context);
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

// Only the name and the ground are marked Required at this level. A caller that uses Read directly
// gets the field checks but not the scene name check or CheckWorldEffects.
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
  root.Objects("materials", environment.materials, kMaterials, ReadMaterial);
  root.Objects("materialSwitchers", environment.materialSwitchers, kBoxes, ReadMaterialSwitcher);
  // kLights bounds both the number of entries and their values, here 0 to 63. That an index has a
  // light behind it depends on the file's own count and is checked in CheckWorldEffects.
  root.Ints("realtimeLightHandler", environment.realtimeLightHandler, kLights, IntRange{0, kLights.max - 1});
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
