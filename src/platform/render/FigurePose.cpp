#include "platform/render/FigurePose.hpp"

#include <cmath>

#include "platform/math/Mathf.hpp"

namespace gv {
namespace {

const Color kWeapon{0.12f, 0.12f, 0.13f, 1};

// Where the joints are; everything else hangs off them.
struct Joints {
  Vector3 hips{0, 0.95f, 0}, chest{0, 1.4f, 0}, head{0, 1.68f, 0};
  Vector3 footL{-0.14f, 0.08f, 0}, footR{0.14f, 0.08f, 0};
  Vector3 kneeL{-0.13f, 0.5f, 0.05f}, kneeR{0.13f, 0.5f, 0.05f};
  Vector3 handL{-0.12f, 1.1f, 0.35f}, handR{0.16f, 1.05f, 0.2f};
  Vector3 weaponDirection{0, -0.25f, 1};
  float lean = 0;   // degrees about Z of the whole figure, positive to the left
  float pitch = 0;  // degrees about X of the whole figure, positive face down
  Vector3 lift;     // metres the whole figure is raised
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void Crouch(Joints& j) {
  j.hips = {0, 0.5f, -0.1f};
  j.chest = {0, 0.95f, 0.02f};
  j.head = {0, 1.22f, 0.06f};
  j.kneeL = {-0.16f, 0.45f, 0.35f};
  j.kneeR = {0.16f, 0.35f, 0.3f};
  j.handL = {-0.12f, 0.75f, 0.35f};
  j.handR = {0.16f, 0.7f, 0.2f};
}

// `stride` 1 is a run; a walk takes half the stride and stays upright.
void Run(Joints& j, float t, float stride = 1) {
  const float swing = std::sin(t * 2 * Mathf::PI) * stride;  // one stride a clip pass
  j.footL = {-0.14f, 0.08f + 0.12f * std::max(0.0f, swing), 0.35f * swing};
  j.footR = {0.14f, 0.08f + 0.12f * std::max(0.0f, -swing), -0.35f * swing};
  j.kneeL = {-0.13f, 0.5f, 0.15f * stride + 0.15f * swing};
  j.kneeR = {0.13f, 0.5f, 0.15f * stride - 0.15f * swing};
  j.chest = {0, 1.4f - 0.02f * stride, 0.12f * stride};
  j.head = {0, 1.68f - 0.03f * stride, 0.18f * stride};
  j.lift = {0, 0.04f * std::abs(swing), 0};
}

// The enemy's start at the first shot: a step back with the arms up before the face.
void Flinch(Joints& j, float once) {
  const float k = std::sin(once * Mathf::PI);  // in and out again over the clip
  j.pitch = -10 * k;
  j.handL = Vector3(-0.12f, 1.1f, 0.35f) + Vector3(0.04f, 0.45f, -0.1f) * k;
  j.handR = Vector3(0.16f, 1.05f, 0.2f) + Vector3(-0.06f, 0.5f, 0.05f) * k;
  j.weaponDirection = {0, 0.6f * k - 0.25f * (1 - k), 1};
}

void Aim(Joints& j) {
  j.handR = j.chest + Vector3(0.14f, 0.08f, 0.22f);
  j.handL = j.chest + Vector3(-0.05f, 0.05f, 0.5f);
  j.weaponDirection = {0, 0, 1};
}

bool OutOfCover(FigurePosture p) {
  return p == FigurePosture::PeekOver || p == FigurePosture::LeanOutLeft || p == FigurePosture::LeanOutRight ||
         p == FigurePosture::AimOut;
}

Joints PoseJoints(const FigureState& s) {
  Joints j;
  const FigurePosture p = s.posture;
  const float t = s.normalizedTime - std::floor(s.normalizedTime);
  const float once = Mathf::Clamp01(s.normalizedTime);  // a clip that plays through once
  switch (p) {
    case FigurePosture::Stand:
      break;
    case FigurePosture::Run:
      Run(j, t);
      break;
    case FigurePosture::Walk:
      Run(j, t, 0.5f);
      break;
    case FigurePosture::Flinch:
      Flinch(j, once);
      break;
    case FigurePosture::AimStance:
    case FigurePosture::AimOut:
      Aim(j);
      break;
    case FigurePosture::Crouch:
      Crouch(j);
      break;
    case FigurePosture::WallLeft:
    case FigurePosture::WallRight:
      j.lean = p == FigurePosture::WallLeft ? -4.0f : 4.0f;  // back to the wall, weapon held up
      j.handR = j.chest + Vector3(0.12f, 0.1f, 0.15f);
      j.weaponDirection = {0, 1, 0.3f};
      break;
    case FigurePosture::LeanOutLeft:
    case FigurePosture::LeanOutRight:
      Aim(j);
      j.lean = p == FigurePosture::LeanOutLeft ? 14.0f : -14.0f;  // leaning out past the wall
      break;
    case FigurePosture::PeekOver:
      Crouch(j);
      Aim(j);
      j.hips.y += 0.3f;
      j.chest.y += 0.4f;
      j.head.y += 0.4f;
      j.handL.y += 0.45f;
      j.handR.y += 0.45f;
      break;
    case FigurePosture::Vault:
      j.pitch = 35 * std::sin(once * Mathf::PI);
      j.lift = {0, 0.7f * std::sin(once * Mathf::PI), 0};
      j.kneeL = {-0.13f, 0.6f, 0.35f};
      j.kneeR = {0.13f, 0.6f, 0.35f};
      j.footL = {-0.14f, 0.3f, 0.05f};
      j.footR = {0.14f, 0.3f, 0.05f};
      break;
    case FigurePosture::Recline:
      j.pitch = -55;  // reclined on the back, feet first
      j.lift = {0, 0.15f, 0};
      j.kneeL = {-0.13f, 0.5f, 0.2f};
      break;
    case FigurePosture::Fall:
      j.pitch = -85 * once;  // falls onto the back
      j.lift = {0, 0.12f * once, 0};
      j.handR = j.hips + Vector3(0.28f, 0.1f, 0.05f);  // the rifle drops along the body
      j.handL = j.hips + Vector3(-0.28f, 0.1f, 0.05f);
      j.weaponDirection = {0, -1, 0.1f};
      break;
  }
  const bool fallen = p == FigurePosture::Fall;
  if (s.aiming && !OutOfCover(p) && !fallen) Aim(j);
  if (s.reloading && !fallen) {
    j.handL = j.chest + Vector3(-0.05f, -0.2f, 0.25f);
    j.weaponDirection = {0, -0.6f, 1};
  }
  return j;
}

// A limb between two points: a cylinder of the mean radius and a sphere at each end of its own
// radius, so a limb thicker at the hip than at the knee reads as tapered.
void Limb(std::vector<ShapeInstance>& out, const Matrix4x4& root, const Vector3& a, const Vector3& b,
          float radiusA, float radiusB, const Color& color, bool capB = true) {
  const Vector3 d = b - a;
  const float length = d.magnitude();
  const Quaternion q =
      length > 1e-5f ? Quaternion::FromToRotation(Vector3::up, d / length) : Quaternion::identity;
  const float diameter = radiusA + radiusB;
  out.push_back({ShapeInstance::Kind::Cylinder,
                 root * Matrix4x4::TRS((a + b) * 0.5f, q, {diameter, length, diameter}), color});
  out.push_back({ShapeInstance::Kind::Sphere, root * Matrix4x4::TRS(a, q, Vector3::one * (radiusA * 2)), color});
  if (capB)
    out.push_back({ShapeInstance::Kind::Sphere, root * Matrix4x4::TRS(b, q, Vector3::one * (radiusB * 2)), color});
}

void Box(std::vector<ShapeInstance>& out, const Matrix4x4& root, const Vector3& centre, const Quaternion& q,
         const Vector3& size, const Color& color) {
  out.push_back({ShapeInstance::Kind::Cube, root * Matrix4x4::TRS(centre, q, size), color});
}

void Ball(std::vector<ShapeInstance>& out, const Matrix4x4& root, const Vector3& centre, const Quaternion& q,
          const Vector3& size, const Color& color) {
  out.push_back({ShapeInstance::Kind::Sphere, root * Matrix4x4::TRS(centre, q, size), color});
}

// Where the middle joint of a two-bone limb lies: the triangle of the two bones' lengths between
// `from` and `to`, bent towards `pole`. Out of reach, the limb is straight towards `to`.
Vector3 BendJoint(const Vector3& from, const Vector3& to, float first, float second, const Vector3& pole) {
  const Vector3 d = to - from;
  const float reach = std::min(d.magnitude(), (first + second) * 0.999f);
  if (reach < 1e-4f) return from + pole.normalized() * first;
  const Vector3 dir = d.normalized();
  const float along = (first * first - second * second + reach * reach) / (2 * reach);
  const float out = std::sqrt(std::max(0.0f, first * first - along * along));
  Vector3 side = pole - dir * Vector3::Dot(pole, dir);
  side = side.magnitude() > 1e-4f ? side.normalized() : Vector3::Cross(dir, Vector3::right).normalized();
  return from + dir * along + side * out;
}

// Metres: the bones of the arms and the sizes of the body's parts.
constexpr float kUpperArm = 0.29f, kForearm = 0.27f;
constexpr float kThighRadius = 0.085f, kKneeRadius = 0.065f, kAnkleRadius = 0.055f;
constexpr float kShoulderRadius = 0.065f, kElbowRadius = 0.05f, kWristRadius = 0.042f;

// The trunk: chest and waist in the clothes, the vest with its pouches and the belt in the gear,
// the pack on the back with a bedroll across its top.
void AddTrunk(std::vector<ShapeInstance>& out, const Matrix4x4& root, const Joints& j, const FigureState& s,
              const Quaternion& torso) {
  const float spine = (j.chest - j.hips).magnitude();
  auto at = [&](float up, float forward) { return j.hips + torso * Vector3(0, spine * up, forward); };
  Box(out, root, at(0.86f, 0), torso, {0.42f, 0.3f, 0.23f}, s.uniform);           // chest, broad
  Box(out, root, at(0.45f, 0), torso, {0.34f, spine * 0.5f, 0.2f}, s.uniform);     // waist, narrower
  Box(out, root, at(0.06f, 0), torso, {0.36f, 0.18f, 0.22f}, s.uniform);           // pelvis
  Box(out, root, at(0.14f, 0), torso, {0.38f, 0.06f, 0.24f}, s.gear);              // belt
  Box(out, root, at(0.74f, 0.01f), torso, {0.44f, 0.36f, 0.28f}, s.gear);          // vest
  for (float x : {-0.11f, 0.0f, 0.11f})                                              // magazine pouches
    Box(out, root, at(0.6f, 0.16f) + torso * Vector3(x, 0, 0), torso, {0.085f, 0.11f, 0.05f}, s.gear);
  Box(out, root, at(0.7f, -0.2f), torso, {0.27f, 0.3f, 0.12f}, s.gear);            // pack
  out.push_back({ShapeInstance::Kind::Cylinder,
                 root * Matrix4x4::TRS(at(0.93f, -0.2f), torso * Quaternion::Euler(0, 0, 90), {0.1f, 0.3f, 0.1f}),
                 s.uniform});  // bedroll
}

// The head on its neck: a face of skin, a helmet over the crown with a rim, and the chin strap's
// band of gear that tells the front from the back.
void AddHead(std::vector<ShapeInstance>& out, const Matrix4x4& root, const Joints& j, const FigureState& s,
             const Quaternion& torso) {
  const Vector3 up = torso * Vector3::up, forward = torso * Vector3::forward;
  Limb(out, root, j.chest + up * 0.12f, j.head - up * 0.08f, 0.05f, 0.05f, s.skin, false);  // neck
  Ball(out, root, j.head, torso, {0.2f, 0.24f, 0.22f}, s.skin);
  Ball(out, root, j.head + up * 0.05f - forward * 0.015f, torso, {0.27f, 0.2f, 0.29f}, s.headgear);  // dome
  out.push_back({ShapeInstance::Kind::Cylinder,
                 root * Matrix4x4::TRS(j.head + up * 0.035f - forward * 0.015f, torso, {0.3f, 0.03f, 0.32f}),
                 s.headgear});  // rim
  Box(out, root, j.head + forward * 0.085f + up * 0.015f, torso, {0.15f, 0.035f, 0.05f}, s.gear);  // goggles
}

// Two-bone legs from the hips through the knees to the boots.
void AddLegs(std::vector<ShapeInstance>& out, const Matrix4x4& root, const Joints& j, const FigureState& s) {
  const Vector3 hips[2] = {j.hips + Vector3(-0.11f, 0, 0), j.hips + Vector3(0.11f, 0, 0)};
  const Vector3 knees[2] = {j.kneeL, j.kneeR}, feet[2] = {j.footL, j.footR};
  for (int i = 0; i < 2; ++i) {
    Limb(out, root, hips[i], knees[i], kThighRadius, kKneeRadius, s.uniform);
    Limb(out, root, knees[i], feet[i], kKneeRadius, kAnkleRadius, s.uniform, false);
    Box(out, root, feet[i] + Vector3(0, -0.02f, 0.03f), Quaternion::identity, {0.12f, 0.12f, 0.2f}, s.gear);
    Box(out, root, feet[i] + Vector3(0, -0.045f, 0.12f), Quaternion::identity, {0.11f, 0.07f, 0.12f}, s.gear);
  }
}

// Two-bone arms from the shoulders, elbows bent down and out, to the hands.
void AddArms(std::vector<ShapeInstance>& out, const Matrix4x4& root, const Joints& j, const FigureState& s,
             const Quaternion& torso) {
  const Vector3 shoulders[2] = {j.chest + torso * Vector3(-0.23f, -0.03f, 0), j.chest + torso * Vector3(0.23f, -0.03f, 0)};
  const Vector3 hands[2] = {j.handL, j.handR};
  for (int i = 0; i < 2; ++i) {
    const float outward = i == 0 ? -1.0f : 1.0f;
    const Vector3 elbow = BendJoint(shoulders[i], hands[i], kUpperArm, kForearm, torso * Vector3(outward * 0.6f, -1, -0.3f));
    Limb(out, root, shoulders[i], elbow, kShoulderRadius, kElbowRadius, s.uniform);
    Limb(out, root, elbow, hands[i], kElbowRadius, kWristRadius, s.uniform, false);
    Ball(out, root, hands[i], torso, Vector3::one * 0.095f, s.skin);
  }
}

}  // namespace

FigurePosture FigurePoseTable::PostureOf(const std::string& baseState) const {
  for (const Rule& rule : rules)
    if (Has(baseState, rule.part) && (rule.unless.empty() || !Has(baseState, rule.unless))) return rule.posture;
  return FigurePosture::Stand;
}

std::vector<ShapeInstance> FigurePose::Build(const FigureState& state) {
  const Joints j = PoseJoints(state);
  // The whole-body turn (lean, vault pitch, fall) is about the feet.
  const Matrix4x4 root = Matrix4x4::TRS(j.lift, Quaternion::Euler(j.pitch, 0, j.lean), Vector3::one);
  std::vector<ShapeInstance> out;
  const Vector3 up = (j.chest - j.hips).normalized();
  const Quaternion torso = Quaternion::FromToRotation(Vector3::up, up);
  AddTrunk(out, root, j, state, torso);
  AddHead(out, root, j, state, torso);
  AddLegs(out, root, j, state);
  AddArms(out, root, j, state, torso);
  // The gun: held at the right hand, along the weapon direction, a third of it behind the grip.
  const Vector3 aim = j.weaponDirection.normalized();
  const Quaternion weapon = Quaternion::LookRotation(aim, Vector3::up);
  const Vector3& gun = state.heldGun;
  if (gun.z > 0 && state.heldGunModel) {
    // The gun's own model, its frame's origin in the right hand.
    for (const ModelPart& p : *state.heldGunModel)
      out.push_back({p.form == ModelPart::Form::Cylinder ? ShapeInstance::Kind::Cylinder : ShapeInstance::Kind::Cube,
                     root * Matrix4x4::TRS(j.handR + weapon * p.center, weapon * p.UnitRotation(), p.UnitScale()),
                     p.color});
  } else if (gun.z > 0) {
    Box(out, root, j.handR + aim * (gun.z * 0.31f), weapon, gun, kWeapon);
    Box(out, root, j.handR + aim * 0.1f + weapon * Vector3(0, -0.1f, 0), weapon, {0.05f, 0.16f, 0.07f},
        kWeapon);
  }
  if (gun.z > 0) {
    const Vector3& tip = state.heldGunTip;
    if (tip.z > 0)
      Box(out, root, j.handR + aim * (gun.z * 0.81f + tip.z * 0.5f), weapon, tip, state.heldGunTipColor);
  }
  // Carried guns turn with the torso: diagonally across the back, upright at the hip.
  const Vector3 chestMid = (j.hips + j.chest) * 0.5f;
  if (state.backGun.z > 0)
    Box(out, root, chestMid + torso * Vector3(0, 0.05f, -0.3f), torso * Quaternion::Euler(0, 0, 40) *
        Quaternion::Euler(90, 0, 0), state.backGun, kWeapon);
  if (state.hipGun.z > 0)
    Box(out, root, j.hips + torso * Vector3(0.26f, -0.05f, 0), torso * Quaternion::Euler(80, 0, 0), state.hipGun,
        kWeapon);
  return out;
}

}  // namespace gv
