/*
 * Turns an environment's light and material data into scene objects. Build adds the lights first,
 * which need no environment root, then the material switchers, which go on boxes that must already
 * be direct children of that root. The data refers to lights by index and to boxes and materials
 * by name. A light index out of range or a box not found is skipped, and a material not found
 * becomes null, so one bad reference does not stop the rest.
 */
#include "level/WorldEffectsBuilder.hpp"

#include <map>
#include <memory>
#include <string>

#include "level/MaterialSwitcher.hpp"
#include "level/RealtimeLightHandler.hpp"
#include "level/content/EnvironmentDef.hpp"
#include "platform/core/Core.hpp"
#include "platform/graphics/Light.hpp"
#include "platform/graphics/Renderer.hpp"

namespace gv {
namespace {

LightType TypeOf(LightDef::Type type) {
  return type == LightDef::Type::Point ? LightType::Point : LightType::Directional;
}

LightShadows ShadowsOf(LightDef::Shadows shadows) {
  switch (shadows) {
    case LightDef::Shadows::Hard: return LightShadows::Hard;
    case LightDef::Shadows::Soft: return LightShadows::Soft;
    default: return LightShadows::None;
  }
}

void AddLights(const EnvironmentDef& env) {
  GameObject* root = GameObject::Create("Lights");
  // Holds one entry per authored light, in authored order, so the indices in realtimeLightHandler
  // apply to it directly.
  std::vector<Handle<Light>> lights;
  int lamps = 0;
  for (const LightDef& def : env.lights) {
    const bool sun = def.type == LightDef::Type::Directional;
    // Only lights that are not directional advance the count: directional, point, point gives Sun,
    // Lamp 1, Lamp 2.
    GameObject* object = GameObject::Create(sun ? std::string("Sun") : Cat("Lamp ", ++lamps), root->transform());
    object->transform()->SetPosition(def.position);
    object->transform()->SetEulerAngles(def.rotation);
    auto* light = object->AddComponent<Light>();
    light->type = TypeOf(def.type);
    light->color = def.color;
    light->intensity = def.intensity;
    light->shadows = ShadowsOf(def.shadows);
    lights.emplace_back(light);
  }
  if (env.realtimeLightHandler.empty()) return;
  auto* handler = root->AddComponent<RealtimeLightHandler>();
  for (int index : env.realtimeLightHandler)
    if (index >= 0 && index < static_cast<int>(lights.size())) handler->lights.push_back(lights[static_cast<size_t>(index)]);
}

void AddMaterialSwitchers(const EnvironmentDef& env, Transform* environmentRoot) {
  std::map<std::string, std::shared_ptr<const Material>> materials;
  for (const MaterialDef& def : env.materials)
    materials[def.name] = std::make_shared<const Material>(Material{def.name, def.color, def.look});
  // Switchers that name the same material share one object. An unknown name gives null without a
  // warning.
  auto find = [&materials](const std::string& name) -> std::shared_ptr<const Material> {
    const auto it = materials.find(name);
    return it == materials.end() ? nullptr : it->second;
  };
  // Boxes by name: the environment's names are unique, and a file's switchers may be many.
  std::map<std::string, GameObject*> boxes;
  // emplace keeps the first child of a name, so a later child with the same name would not be
  // reachable here.
  for (Transform* child : environmentRoot->children()) boxes.emplace(child->gameObject()->name, child->gameObject());
  for (const MaterialSwitcherDef& def : env.materialSwitchers) {
    const auto it = boxes.find(def.object);
    if (it == boxes.end()) {
      Log::Warning(Cat(env.name, ": no box \"", def.object, "\" for its material switcher"));
      continue;
    }
    GameObject* box = it->second;
    auto* renderer = box->GetComponent<Renderer>();
    if (!renderer) renderer = box->AddComponent<Renderer>();
    const auto highEnd = find(def.highEndMaterial);
    // Grows the list just far enough for the slot to exist: index 2 on an empty list gives three
    // entries, all the high-end material. A slot already there keeps its material at this point.
    if (renderer->materials.size() <= static_cast<size_t>(def.materialIndexToReplace))
      renderer->materials.resize(static_cast<size_t>(def.materialIndexToReplace) + 1, highEnd);
    auto* switcher = box->AddComponent<MaterialSwitcher>();
    switcher->highEndMaterial = highEnd;
    switcher->lowEndMaterial = find(def.lowEndMaterial);
    switcher->materialIndexToReplace = def.materialIndexToReplace;
    switcher->AutoAssignRenderer();
  }
}

}  // namespace

void WorldEffectsBuilder::Build(const EnvironmentDef& env, Transform* environmentRoot) {
  AddLights(env);
  if (environmentRoot) AddMaterialSwitchers(env, environmentRoot);
}

}  // namespace gv
