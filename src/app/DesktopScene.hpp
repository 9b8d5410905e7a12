#pragma once

#include <string>
#include <vector>

#include "platform/render/FrameRenderer.hpp"

namespace gv {

struct BoxDef;
struct EnvironmentDef;
class GameObject;
class Light;
struct Material;
class World;

// What the window draws of the game's own objects, which platform/render may not know: the
// level's geometry boxes with their surface looks, and the environment's sky and sunlight. Read
// at each scene load; the geometry is uploaded once then.
class DesktopScene {
 public:
  // The boxes of every GeometryBox of the world.
  static std::vector<SceneBox> CollectBoxes(const World& world);
  // The box's look and colour: "Metal" is metal, a Desert ground is sand, the rest concrete.
  static SceneBox BoxOf(const BoxDef& box, const std::string& environmentName);
  // The box drawn with the material of its renderer's first slot (what the environment's
  // material switchers set): the material's pattern and colour, with the name's few per cent of
  // brightness.
  static void DrawWith(const Material& material, const std::string& boxName, SceneBox& box);
  // The loaded environment's sun (its first directional light), whose shadows the window draws
  // while it casts them; null without one.
  static Light* SunLight(const World& world);
  // How the HUD's sprite-less images look, by their object's name (the layouts name no sprites):
  // the crosshair, the health and loading bars, reload rings, count badges and ad icons.
  static bool UiLookOf(const GameObject& object, UiLook& look);
  // How the effects' particles look, by their object's name: blood red, dust of concrete, sparks
  // of metal, the fire and smoke of blasts, muzzle flashes, the sand of a slide.
  static bool ParticleLookOf(const GameObject& object, ParticleLook& look);
  // A rocket's streak is a flame with smoke behind it, a grenade's a dark blur of its own colour
  // (the enemies' darker than the soldier's olive); bullets keep the
  // plain tracer.
  static bool TrailLookOf(const GameObject& object, TrailLook& look);
  // The soldier's guns: the one drawn (by its type) in the hands, none while every gun is put
  // away, and the holstered copies on the ports (the rifle across the back, the shotgun at the
  // hip). Figures without guns of their own (enemies) keep the default rifle.
  static void FigureGearOf(const GameObject& object, FigureState& state);
  // The postures of the soldier's and the enemies' animator states (content/animators), and the
  // upper-layer states that raise the gun (the shots) and bring the hand to it (the reloads).
  static FigurePoseTable FigurePoses();
  // The sky, ambient and directional light of the loaded environment, if one is loaded.
  static void ApplyEnvironment(const World& world, RenderSettings& settings);

 private:
  static const EnvironmentDef* LoadedEnvironment(const World& world);
};

}  // namespace gv
