/*
 * Turns the state of the world's objects into a flat list of primitive shapes for one frame.
 * Collect stores the culling mask and then runs four passes, over animators, rigidbodies, mesh
 * shapes and particle systems, each appending to the same list and skipping objects on layers the
 * mask hides. An enabled Animator claims the bodies at and below it, so they appear as a posed
 * figure; once it is disabled, their colliders are drawn instead. Optional callbacks may adjust a
 * figure's state, a tracer's look or a particle system's look after the defaults are set.
 */
#include "platform/render/FigureRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/graphics/Renderer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/FigurePose.hpp"

namespace gv {
namespace {

constexpr float kFigureHeight = 1.8f;        // metres the pose is built for
constexpr float kTracerMinSpeed = 8;         // metres per second: slower bodies leave no streak
constexpr float kTracerMaxRadius = 0.2f;     // metres: only bullet-sized bodies are tracers
// Streak length is speed times this, so a body at 40 m/s trails 1.4 m; the 2.5 m cap takes over
// from about 71 m/s.
constexpr float kTracerSeconds = 0.035f;     // of flight the streak trails behind the body
constexpr float kTracerMaxLength = 2.5f;     // metres
constexpr float kTracerThickness = 0.035f;   // metres
constexpr int kSmokePuffs = 7;               // behind a smoking body
constexpr float kSmokeSpacing = 0.4f;        // metres between puffs
const Color kSmoke{0.62f, 0.61f, 0.6f, 1};
const Color kBody{0.42f, 0.4f, 0.36f, 1};    // a body without a material

// Starts at layer 1 because layer 0 picks the posture. An empty `part` has to be refused first:
// find("") matches at position 0 of any name, so an unset state would count as playing.
bool LayerPlays(const Animator& animator, const std::string& part) {
  if (part.empty()) return false;
  for (int layer = 1; layer < animator.layerCount(); ++layer) {
    if (animator.GetLayerWeight(layer) <= 0) continue;
    if (animator.GetCurrentAnimatorStateInfo(layer).name.find(part) != std::string::npos) return true;
  }
  return false;
}

// The colour of material slot `slot` of the nearest Renderer on the object or above it.
bool MaterialColor(const GameObject& object, Color& color, size_t slot = 0) {
  const Renderer* renderer = object.GetComponentInParent<Renderer>();
  // On failure `color` is left untouched, so callers put their fallback in it beforehand.
  if (!renderer || renderer->materials.size() <= slot || !renderer->materials[slot]) return false;
  color = renderer->materials[slot]->color;
  return true;
}

// A figure's colours from its materials: slot 0 the clothes, 1 the gear, 2 the skin, 3 the cap
// (the clothes' colour when there is no slot 3); a missing slot keeps the default.
void FigureColours(const GameObject& object, FigureState& s) {
  MaterialColor(object, s.uniform, 0);
  // Must sit between the reads of slot 0 and slot 3: it copies the final clothes colour, which
  // slot 3 then replaces if present.
  s.headgear = s.uniform;
  MaterialColor(object, s.gear, 1);
  MaterialColor(object, s.skin, 2);
  MaterialColor(object, s.headgear, 3);
}

FigureState StateOf(const Animator& animator, const FigurePoseTable& poses) {
  FigureState s;
  FigureColours(*animator.gameObject(), s);
  // Without layers there is no state to query, so the figure keeps its material colours and the
  // default posture.
  if (animator.layerCount() == 0) return s;
  const AnimatorStateInfo base = animator.GetCurrentAnimatorStateInfo(0);
  s.posture = poses.PostureOf(base.name);
  s.normalizedTime = base.normalizedTime;
  s.aiming = LayerPlays(animator, poses.aimState);
  s.reloading = LayerPlays(animator, poses.reloadState);
  return s;
}

// A figure poses the bodies under it; a disabled Animator hands them to physics (a ragdoll).
bool PosedByAnimator(const GameObject& object) {
  const Animator* animator = object.GetComponentInParent<Animator>();
  return animator && animator->enabled();
}

Vector3 Abs(const Vector3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

void AddCapsule(const CapsuleCollider& c, const Transform& t, const Color& color,
                std::vector<ShapeInstance>& out) {
  // Mirrored objects have negative scale; the absolute value keeps radii and lengths positive.
  const Vector3 s = Abs(t.lossyScale());
  // Height scales with the capsule's own axis, radius with the larger of the other two. For a Y
  // capsule of radius 0.5 and height 2 under scale (1, 2, 3), the radius is 1.5 and the shaft 2 *
  // 2 - 3 = 1.
  const float along = c.direction == 0 ? s.x : (c.direction == 2 ? s.z : s.y);
  const float across = c.direction == 0 ? std::max(s.y, s.z) : (c.direction == 2 ? std::max(s.x, s.y)
                                                                                 : std::max(s.x, s.z));
  const float radius = c.radius * across;
  // Height includes both round ends, so they are taken off; a capsule shorter than its diameter
  // gets a zero shaft and becomes a ball.
  const float shaft = std::max(0.0f, c.height * along - 2 * radius);
  // The unit cylinder runs along Y: turn it onto the capsule's axis.
  const Quaternion axis = c.direction == 0   ? Quaternion::Euler(0, 0, 90)
                          : c.direction == 2 ? Quaternion::Euler(90, 0, 0)
                                             : Quaternion::identity;
  const Quaternion q = t.rotation() * axis;
  const Vector3 centre = t.TransformPoint(c.center);
  const Vector3 up = q * Vector3::up;
  const float d = radius * 2;
  out.push_back({ShapeInstance::Kind::Cylinder, Matrix4x4::TRS(centre, q, {d, shaft, d}), color});
  for (float end : {-0.5f, 0.5f})
    out.push_back({ShapeInstance::Kind::Sphere, Matrix4x4::TRS(centre + up * (shaft * end), q, Vector3::one * d),
                   color});
}

// A thin box trailing the body along its flight, and growing puffs behind it for smoke.
void AddTracer(const Vector3& position, const Vector3& velocity, const TrailLook& look,
               std::vector<ShapeInstance>& out) {
  const float speed = velocity.magnitude();
  // Needs a non-zero speed, which the caller ensures by passing only bodies at or above
  // kTracerMinSpeed.
  const Vector3 dir = velocity / speed;
  const float length = std::min(kTracerMaxLength, speed * kTracerSeconds);
  // A look rotation needs an up vector that isn't parallel to the direction, so near-vertical
  // flight uses forward instead.
  const Quaternion q = Quaternion::LookRotation(dir, std::abs(dir.y) > 0.99f ? Vector3::forward : Vector3::up);
  // The box is centred half its length back, which puts its front end on the body. The final false
  // keeps it from casting a shadow.
  out.push_back({ShapeInstance::Kind::Cube,
                 Matrix4x4::TRS(position - dir * (length * 0.5f), q, {kTracerThickness, kTracerThickness, length}),
                 look.color, false});
  if (!look.smoke) return;
  for (int i = 1; i <= kSmokePuffs; ++i) {
    // Puffs start beyond the streak's tail: the first is 0.4 m past it and 0.17 m wide, the
    // seventh 2.8 m past it and 0.47 m wide.
    const float behind = length + kSmokeSpacing * static_cast<float>(i);
    const float size = 0.12f + 0.05f * static_cast<float>(i);
    out.push_back({ShapeInstance::Kind::Puff,
                   Matrix4x4::TRS(position - dir * behind, Quaternion::identity, Vector3::one * size), kSmoke,
                   false});
  }
}

}  // namespace

void FigureRenderer::AddColliders(const GameObject& object, const Rigidbody& body,
                                  std::vector<ShapeInstance>& out) const {
  Color color = kBody;
  MaterialColor(object, color);
  const Transform& t = *object.transform();
  for (const CapsuleCollider* c : object.GetComponents<CapsuleCollider>())
    if (c->enabled()) AddCapsule(*c, t, color, out);
  for (const BoxCollider* b : object.GetComponents<BoxCollider>())
    if (b->enabled())
      out.push_back({ShapeInstance::Kind::Cube,
                     Matrix4x4::TRS(t.TransformPoint(b->center), t.rotation(), Vector3::Scale(b->size, Abs(t.lossyScale()))),
                     color});
  for (const SphereCollider* s : object.GetComponents<SphereCollider>()) {
    if (!s->enabled()) continue;
    const Vector3 scale = Abs(t.lossyScale());
    // The largest axis scale is used so the shape stays a true sphere under uneven scaling. The
    // tracer test below compares this scaled radius.
    const float radius = s->radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 centre = t.TransformPoint(s->center);
    const Vector3 v = body.velocity();
    const bool tracer = radius <= kTracerMaxRadius && v.magnitude() >= kTracerMinSpeed;
    TrailLook look;
    if (tracer && trails_) trails_(object, look);
    out.push_back({ShapeInstance::Kind::Sphere, Matrix4x4::TRS(centre, t.rotation(), Vector3::one * radius * 2),
                   tracer ? look.color : color});
    if (tracer) AddTracer(centre, v, look, out);
  }
}

namespace {

// 0..1 from a whole number, the same every frame: a particle's own scatter.
float Scatter(uint32_t n) {
  // Unsigned arithmetic wraps, so the mixing is well defined for any input; the low 16 bits are
  // then mapped onto 0 to 1, both ends included.
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n & 0xffffu) / 65535.0f;
}

}  // namespace

bool FigureRenderer::Culled(const GameObject& object) const { return !Camera::ShowsLayer(cullingMask_, object.layer); }

void FigureRenderer::Collect(const World& world, std::vector<ShapeInstance>& out, int cullingMask) const {
  // Has to be set before the passes, since Culled reads it from the member.
  cullingMask_ = cullingMask;
  CollectFigures(world, out);
  CollectBodies(world, out);
  CollectMeshShapes(world, out);
  CollectParticles(world, out);
}

void FigureRenderer::CollectFigures(const World& world, std::vector<ShapeInstance>& out) const {
  for (Animator* animator : world.FindObjectsOfType<Animator>()) {
    if (!animator->enabled() || Culled(*animator->gameObject())) continue;
    const Transform* t = animator->transform();
    // A capsule on the animator's own object sets the figure's size: height 0.9 gives scale 0.5.
    // Heights of 0.5 or less are ignored and leave the scale at 1.
    float scale = 1;
    if (const CapsuleCollider* capsule = animator->gameObject()->GetComponent<CapsuleCollider>())
      if (capsule->height > 0.5f) scale = capsule->height / kFigureHeight;
    const Matrix4x4 root = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one * scale);
    FigureState state = StateOf(*animator, poses_);
    // Runs after StateOf, so the callback sees the finished state and can override any of it.
    if (gear_) gear_(*animator->gameObject(), state);
    // Taken by value so the model can be changed; the figure's root goes on the left because poses
    // are built in the figure's own space.
    for (ShapeInstance shape : FigurePose::Build(state)) {
      shape.model = root * shape.model;
      out.push_back(shape);
    }
  }
}

void FigureRenderer::CollectBodies(const World& world, std::vector<ShapeInstance>& out) const {
  for (Rigidbody* body : world.FindObjectsOfType<Rigidbody>()) {
    if (!body->enabled() || body->isKinematic || Culled(*body->gameObject())) continue;
    const GameObject& object = *body->gameObject();
    if (PosedByAnimator(object)) continue;
    AddColliders(object, *body, out);
  }
}

void FigureRenderer::CollectMeshShapes(const World& world, std::vector<ShapeInstance>& out) const {
  for (MeshShape* shape : world.FindObjectsOfType<MeshShape>()) {
    if (!shape->enabled() || Culled(*shape->gameObject())) continue;
    const Transform* t = shape->transform();
    const ShapeInstance::Kind kind = shape->form == MeshShape::Form::Sphere     ? ShapeInstance::Kind::Sphere
                                     : shape->form == MeshShape::Form::Cylinder ? ShapeInstance::Kind::Cylinder
                                                                                : ShapeInstance::Kind::Cube;
    const Vector3 scale = Vector3::Scale(t->lossyScale(), shape->size);
    out.push_back({kind, Matrix4x4::TRS(t->position(), t->rotation(), scale), shape->color, shape->castsShadow});
  }
}

void FigureRenderer::CollectParticles(const World& world, std::vector<ShapeInstance>& out) const {
  const float now = Time::time();
  for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
    if (system->particleAges().empty() || Culled(*system->gameObject())) continue;
    ParticleLook look;
    if (looks_) looks_(*system->gameObject(), look);
    const Vector3 origin = system->transform()->position();
    // The floor keeps the division below from being by zero.
    const float lifetime = std::max(0.01f, system->emission.startLifetime);
    for (float age : system->particleAges()) {
      // The birth time names the particle, so it keeps its direction while older ones die.
      const auto id = static_cast<uint32_t>(std::lround((now - age) * 1000.0f));
      // Held at 1, so a particle older than its lifetime stops spreading and shrinking.
      const float life = std::min(1.0f, age / lifetime);
      // The offsets give each axis its own scatter from one id. Sideways parts span -1 to 1 and
      // the vertical part runs from `rise` to `rise` + 1; the vector isn't normalised, so
      // particles also differ in how far they travel.
      const Vector3 dir(Scatter(id) * 2 - 1, look.rise + Scatter(id + 7), Scatter(id + 13) * 2 - 1);
      const Vector3 p = origin + dir * (look.start + look.spread * life);
      // Shrinks to 40% of full size by the end of life.
      const float size = look.size * (1.0f - 0.6f * life);
      // Doubling `life` brings the colour to `death` at half the lifetime.
      const Color c = Color::Lerp(look.birth, look.death, life * 2);
      out.push_back(
          {ShapeInstance::Kind::Puff, Matrix4x4::TRS(p, Quaternion::identity, Vector3::one * size), c, false});
    }
  }
}

}  // namespace gv
