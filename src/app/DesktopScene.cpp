#include "app/DesktopScene.hpp"

#include "app/SceneDetail.hpp"

#include <string>
#include <utility>

#include "level/CoverPoint.hpp"
#include "level/GameContent.hpp"
#include "level/GeometryBox.hpp"
#include "platform/core/Core.hpp"
#include "platform/graphics/Light.hpp"
#include "platform/graphics/Renderer.hpp"
#include "player/GunModel.hpp"
#include "player/Weapon.hpp"

namespace gv {
namespace {

// A few per cent of brightness from the box's name, so neighbouring walls do not merge.
float Variation(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return 0.94f + 0.12f * static_cast<float>(h % 1000u) / 1000.0f;
}

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

const Color kAmber{0.96f, 0.72f, 0.2f, 1};

}  // namespace

bool DesktopScene::UiLookOf(const GameObject& object, UiLook& look) {
  struct Entry {
    const char* name;
    UiShape shape;
    Color color;
    Color edge{0, 0, 0, 0};
  };
  // The crosshair's legs: white with a dark rim, seen on the desert's sand and sky, the yards'
  // grey and the soldier's olive alike.
  static const Color kLeg{1, 1, 1, 0.95f}, kLegEdge{0.04f, 0.04f, 0.05f, 0.8f};
  static const Entry kLooks[] = {
      {"LegUp", UiShape::RoundedRect, kLeg, kLegEdge},
      {"LegDown", UiShape::RoundedRect, kLeg, kLegEdge},
      {"LegLeft", UiShape::RoundedRect, kLeg, kLegEdge},
      {"LegRight", UiShape::RoundedRect, kLeg, kLegEdge},
      {"Crosshair", UiShape::Crosshair, {1, 1, 1, 0.95f}},
      {"HealthBar", UiShape::RoundedRect, {0.86f, 0.2f, 0.17f, 1}},
      {"LoadingBarFiller", UiShape::RoundedRect, kAmber},
      {"ReloadImageFiller", UiShape::Ring, {1, 1, 1, 0.9f}},
      {"AirstrikeReloading", UiShape::Ring, {1, 1, 1, 0.9f}},
      {"MedkitReloading", UiShape::Ring, {0.4f, 1, 0.45f, 0.9f}},
      {"UIWeaponHighlighter1", UiShape::RoundedRect, kAmber},
      {"UIWeaponHighlighter2", UiShape::RoundedRect, kAmber},
      {"AimAndFireBtn", UiShape::Disc, {0.72f, 0.18f, 0.14f, 0.85f}},
      {"MedkitCountObject", UiShape::Disc, kAmber},
      {"AirStrikeCountObject", UiShape::Disc, kAmber},
      {"GrenadeCountObject", UiShape::Disc, kAmber},
      {"adIconOnMedkitBtn", UiShape::Disc, {0.2f, 0.6f, 0.95f, 1}},
      {"adIconOnGrenadeBtn", UiShape::Disc, {0.2f, 0.6f, 0.95f, 1}},
      {"AirStrikeADIcon", UiShape::Disc, {0.2f, 0.6f, 0.95f, 1}},
      {"AirStrikeLockIcon", UiShape::Disc, {0.45f, 0.45f, 0.48f, 1}},
      {"musicSliderFill", UiShape::RoundedRect, kAmber},
      {"volumeSliderFill", UiShape::RoundedRect, kAmber},
      {"musicSliderHandle", UiShape::Disc, {1, 1, 1, 1}},
      {"volumeSliderHandle", UiShape::Disc, {1, 1, 1, 1}},
      {"SensitivitySliderHandle", UiShape::Disc, {1, 1, 1, 1}},
  };
  for (const Entry& e : kLooks) {
    if (object.name != e.name) continue;
    look.shape = e.shape;
    look.color = e.color;
    look.edge = e.edge;
    return true;
  }
  return false;
}

bool DesktopScene::ParticleLookOf(const GameObject& object, ParticleLook& look) {
  struct Entry {
    const char* name;
    ParticleLook look;  // birth, death colours; size, start, spread metres; rise
  };
  static const Entry kLooks[] = {
      {"Blood", {{0.62f, 0.04f, 0.03f, 1}, {0.32f, 0.02f, 0.02f, 1}, 0.1f, 0.05f, 0.6f, 0.2f}},
      {"Concrete", {{0.72f, 0.7f, 0.66f, 1}, {0.55f, 0.53f, 0.5f, 1}, 0.14f, 0.05f, 0.9f, 0.5f}},
      {"Metal", {{1, 0.92f, 0.55f, 1}, {1, 0.55f, 0.15f, 1}, 0.05f, 0.05f, 1.1f, 0.3f}},
      {"Explosion", {{1, 0.62f, 0.16f, 1}, {0.25f, 0.24f, 0.23f, 1}, 0.7f, 0.3f, 3.5f, 0.5f}},
      {"RocketBlast", {{1, 0.62f, 0.16f, 1}, {0.25f, 0.24f, 0.23f, 1}, 0.7f, 0.3f, 3.5f, 0.5f}},
      {"MuzzleFlash", {{1, 0.95f, 0.6f, 1}, {1, 0.6f, 0.15f, 1}, 0.12f, 0.02f, 0.15f, 0.1f}},
      {"BulletShell", {{0.85f, 0.66f, 0.25f, 1}, {0.7f, 0.52f, 0.2f, 1}, 0.05f, 0.02f, 0.7f, 0.5f}},
      {"SlideParticles", {{0.8f, 0.72f, 0.56f, 1}, {0.66f, 0.6f, 0.5f, 1}, 0.16f, 0.05f, 0.7f, 0.3f}},
      // The props' breaks: a burning can or barrel, a shot generator.
      {"Fire", {{1, 0.78f, 0.25f, 1}, {0.85f, 0.22f, 0.05f, 1}, 0.22f, 0.12f, 0.35f, 1}},
      {"Sparks", {{1, 1, 0.8f, 1}, {1, 0.7f, 0.2f, 1}, 0.04f, 0.05f, 1.2f, 0.4f}},
  };
  for (const Entry& e : kLooks) {
    if (object.name != e.name) continue;
    look = e.look;
    return true;
  }
  return false;
}

namespace {

// Whether an active copy hangs on the port of that name under `object`.
bool CarriesOn(const GameObject& object, const char* port) {
  for (const Transform* body : object.transform()->children()) {
    const Transform* p = body->Find(port);
    if (!p) continue;
    for (const Transform* copy : p->children())
      if (copy->gameObject()->activeInHierarchy()) return true;
  }
  return false;
}

}  // namespace

bool DesktopScene::TrailLookOf(const GameObject& object, TrailLook& look) {
  // A lobbed grenade is fast enough for a streak: a dark blur, not a bullet's bright tracer; the
  // soldier's olive, the enemies' darker, neither with a flame.
  if (object.name == "EnemyGrenade" || object.name == "Grenade") {
    look.color = object.name == "Grenade" ? Color(0.32f, 0.38f, 0.2f, 1) : Color(0.22f, 0.25f, 0.18f, 1);
    return true;
  }
  // The airstrike's missiles burn and smoke like the rockets.
  if (object.name != "Rocket" && object.name != "AirstrikeMissile") return false;
  look.color = {1, 0.55f, 0.15f, 1};
  look.smoke = true;
  return true;
}

void DesktopScene::FigureGearOf(const GameObject& object, FigureState& state) {
  const std::vector<Weapon*> guns = object.GetComponentsInChildren<Weapon>(true);
  if (guns.empty()) return;
  state.heldGun = Vector3::zero;
  for (const Weapon* gun : guns) {
    if (!gun->gameObject()->activeInHierarchy()) continue;
    state.heldGun = GunModel::BodySize(gun->currentWeaponType);
    state.heldGunModel = GunModel::Find(GameContent::player().weapons, gun->currentWeaponName);
    // A loaded launcher shows its rocket's head; it goes with the shot and is back with the reload.
    const GameObject* rocket = gun->RPGbullet.get();
    if (rocket && rocket->activeSelf()) state.heldGunTip = {0.16f, 0.16f, 0.32f};
  }
  if (CarriesOn(object, "Port1")) state.backGun = GunModel::BodySize(WeaponType::Rifle);
  if (CarriesOn(object, "Port2")) state.hipGun = GunModel::BodySize(WeaponType::Shotgun);
}

FigurePoseTable DesktopScene::FigurePoses() {
  using P = FigurePosture;
  FigurePoseTable table;
  // First match wins: the slide after a run is no run, and the plain out-of-cover aim comes last
  // among the out-of-cover states.
  table.rules = {
      {"Run", "Slide", P::Run},
      {"Walk", "", P::Walk},
      {"Shocked", "", P::Flinch},
      {"AimIdle", "", P::AimStance},
      {"SittingLeftCover", "", P::Crouch},
      {"SittingRightCover", "", P::Crouch},
      {"StandingLeftCover", "", P::WallLeft},
      {"StandingRightCover", "", P::WallRight},
      {"OutOfCoverStraightUp", "", P::PeekOver},
      {"OutOfCoverStandingLeft", "", P::LeanOutLeft},
      {"OutOfCoverStanding", "", P::LeanOutRight},
      {"OutOfCover", "", P::AimOut},
      {"JumpOver", "", P::Vault},
      {"Slide", "", P::Recline},
      {"Death", "", P::Fall},
  };
  table.aimState = "Shoot";
  table.reloadState = "Reload";
  return table;
}

namespace {

// The breakable props and their pieces by their names' start: painted so that a player tells them
// from the walls and crates.
bool PropTint(const std::string& name, Color& tint) {
  static const std::pair<const char*, Color> kTints[] = {
      {"Oil barrel", {0.72f, 0.14f, 0.1f, 1}}, {"Barrel", {0.2f, 0.36f, 0.55f, 1}},
      {"Gas can", {0.8f, 0.12f, 0.1f, 1}},     {"Generator", {0.85f, 0.68f, 0.15f, 1}},
      {"Vase", {0.74f, 0.42f, 0.26f, 1}},      {"Wooden box", {0.55f, 0.38f, 0.2f, 1}},
  };
  for (const auto& [prefix, color] : kTints) {
    if (name.rfind(prefix, 0) != 0) continue;
    tint = color;
    return true;
  }
  return false;
}

}  // namespace

SceneBox DesktopScene::BoxOf(const BoxDef& box, const std::string& environmentName) {
  SceneBox out;
  out.model = Matrix4x4::TRS(box.position, Quaternion::Euler(box.rotation), box.size);
  const bool sand =
      box.surface == "Sand" || (box.name == "Ground" && environmentName.find("Desert") != std::string::npos);
  if (sand) {
    out.look = SurfaceLook::Sand;
    out.color = {0.86f, 0.74f, 0.53f, 1};
  } else if (box.surface == "Metal") {
    out.look = SurfaceLook::Metal;
    out.color = Scaled({0.45f, 0.5f, 0.55f, 1}, Variation(box.name));
  } else {
    out.look = SurfaceLook::Concrete;
    out.color = box.name == "Ground" ? Color(0.5f, 0.5f, 0.48f, 1)
                                     : Scaled({0.66f, 0.63f, 0.58f, 1}, Variation(box.name));
  }
  PropTint(box.name, out.color);
  return out;
}

const EnvironmentDef* DesktopScene::LoadedEnvironment(const World& world) {
  if (!GameContent::loaded()) return nullptr;
  for (const auto& scene : world.scenes())
    for (const EnvironmentDef& env : GameContent::catalogue().environments)
      if (scene->isLoaded() && scene->name() == env.name) return &env;
  return nullptr;
}

void DesktopScene::DrawWith(const Material& material, const std::string& boxName, SceneBox& box) {
  static const std::pair<const char*, SurfaceLook> kLooks[] = {
      {"Concrete", SurfaceLook::Concrete}, {"Metal", SurfaceLook::Metal}, {"Sand", SurfaceLook::Sand}};
  box.look = SurfaceLook::Plain;
  for (const auto& [name, look] : kLooks)
    if (material.look == name) box.look = look;
  box.color = boxName == "Ground" ? material.color : Scaled(material.color, Variation(boxName));
  PropTint(boxName, box.color);
}

Light* DesktopScene::SunLight(const World& world) {
  if (!LoadedEnvironment(world)) return nullptr;
  for (Light* light : world.FindObjectsOfType<Light>())
    if (light->type == LightType::Directional) return light;
  return nullptr;
}

std::vector<SceneBox> DesktopScene::CollectBoxes(const World& world) {
  const EnvironmentDef* env = LoadedEnvironment(world);
  const std::string envName = env ? env->name : "";
  std::vector<SceneBox> boxes;
  for (const GeometryBox* g : world.FindObjectsOfType<GeometryBox>()) {
    // The object's transform is where the box is now (a level may move its root).
    BoxDef placed = g->box;
    SceneBox b = BoxOf(placed, envName);
    const Renderer* renderer = g->GetComponent<Renderer>();
    if (renderer && !renderer->materials.empty() && renderer->materials[0])
      DrawWith(*renderer->materials[0], placed.name, b);
    b.model = Matrix4x4::TRS(g->transform()->position(), g->transform()->rotation(), placed.size);
    SceneDetail::Add(placed, b, boxes);  // before the body is kept: it may repaint it
    boxes.push_back(b);
  }
  return boxes;
}

void DesktopScene::ApplyEnvironment(const World& world, RenderSettings& settings) {
  const EnvironmentDef* env = LoadedEnvironment(world);
  settings.hasFallbackView = env != nullptr;
  if (!env) return;
  // Without a main camera the level is seen from behind its first stop, as the soldier would.
  settings.fallbackEye = {0, 6, -12};
  settings.fallbackTarget = {0, 0, 10};
  for (const CoverPoint* cover : world.FindObjectsOfType<CoverPoint>()) {
    const Vector3 p = cover->transform()->position();
    settings.fallbackEye = p + Vector3(0.8f, 2.6f, -5.5f);
    settings.fallbackTarget = p + Vector3(0, 0.8f, 8);
    break;
  }
  settings.skyColor = env->skyColor;
  settings.ambientColor = env->ambientColor;
  for (const LightDef& light : env->lights) {
    if (light.type != LightDef::Type::Directional) continue;
    settings.lightDirection = Quaternion::Euler(light.rotation) * Vector3::forward;
    settings.lightColor = Scaled(light.color, light.intensity);
    break;
  }
}

}  // namespace gv
