#pragma once

#include <functional>
#include <vector>

#include "platform/render/FigurePose.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace gv {

class GameObject;
class Rigidbody;
class World;

// How the particles of one system look over their life: the caller names them (blood, dust,
// sparks, fire), the renderer only knows colours and sizes.
struct ParticleLook {
  Color birth{1, 0.75f, 0.3f, 1};     // at age 0
  Color death{0.45f, 0.43f, 0.4f, 1};  // from half the lifetime on
  float size = 0.18f;                 // metres across at birth; a third less at death
  float start = 0.2f;                 // metres from the system's origin at birth
  float spread = 1.4f;                // metres a particle travels over its lifetime
  float rise = 0.6f;                  // the upward part of each direction: 0 bursts flat, 1 climbs
};
// Looks by the particle system's object; false keeps the default (a dusty orange puff).
using ParticleLookResolver = std::function<bool(const GameObject& object, ParticleLook& look)>;
// How a small fast body's streak looks: a bullet's bright tracer, or a rocket's flame with a
// trail of smoke puffs behind it.
struct TrailLook {
  Color color{1, 0.88f, 0.45f, 1};
  bool smoke = false;
};
// Looks by the body's object; false keeps the plain tracer.
using TrailLookResolver = std::function<bool(const GameObject& object, TrailLook& look)>;

// What a figure carries, by its Animator's object: the caller sets the gun sizes of the state
// (see FigureState); the pose comes from the Animator whatever it says.
using FigureGearResolver = std::function<void(const GameObject& object, FigureState& state)>;

// Gathers the moving shapes of a frame: every active object with an enabled Animator as a figure
// posed by its base-layer state (scaled to its capsule collider's height when it has one, its
// clothes, gear, skin and cap in the colours of the first four material slots of a Renderer on it
// or above it), the colliders of
// every non-kinematic Rigidbody not under an enabled Animator at their physics pose (ragdoll
// parts, dropped magazines; small fast ones also leave a tracer streak), every enabled MeshShape
// at its transform's pose, and every particle system's live particles as puffs.
class FigureRenderer {
 public:
  // The frame's shapes of the objects on the layers of `cullingMask` (bit n: layer n).
  void Collect(const World& world, std::vector<ShapeInstance>& out, int cullingMask = -1) const;
  void SetParticleLooks(ParticleLookResolver resolver) { looks_ = std::move(resolver); }
  void SetFigureGear(FigureGearResolver resolver) { gear_ = std::move(resolver); }
  void SetTrailLooks(TrailLookResolver resolver) { trails_ = std::move(resolver); }
  // Which posture the animators' states show; without one every figure stands.
  void SetPoseTable(FigurePoseTable poses) { poses_ = std::move(poses); }

 private:
  bool Culled(const GameObject& object) const;
  void CollectFigures(const World& world, std::vector<ShapeInstance>& out) const;
  void CollectBodies(const World& world, std::vector<ShapeInstance>& out) const;
  void CollectMeshShapes(const World& world, std::vector<ShapeInstance>& out) const;
  void AddColliders(const GameObject& object, const Rigidbody& body, std::vector<ShapeInstance>& out) const;
  void CollectParticles(const World& world, std::vector<ShapeInstance>& out) const;
  ParticleLookResolver looks_;
  FigureGearResolver gear_;
  FigurePoseTable poses_;
  TrailLookResolver trails_;
  mutable int cullingMask_ = -1;  // of the collection under way
};

}  // namespace gv
