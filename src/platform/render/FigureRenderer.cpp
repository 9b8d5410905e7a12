#include "platform/render/FigureRenderer.hpp"

#include <cmath>

#include "platform/anim/Animator.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/render/FigurePose.hpp"

namespace gv {
namespace {

constexpr float kFigureHeight = 1.8f;  // metres the pose is built for

bool LayerPlays(const Animator& animator, const char* part) {
  for (int layer = 1; layer < animator.layerCount(); ++layer) {
    if (animator.GetLayerWeight(layer) <= 0) continue;
    if (animator.GetCurrentAnimatorStateInfo(layer).name.find(part) != std::string::npos) return true;
  }
  return false;
}

FigureState StateOf(const Animator& animator) {
  FigureState s;
  if (animator.layerCount() == 0) return s;
  const AnimatorStateInfo base = animator.GetCurrentAnimatorStateInfo(0);
  s.baseState = base.name;
  s.normalizedTime = base.normalizedTime;
  s.aiming = LayerPlays(animator, "Shoot");
  s.reloading = LayerPlays(animator, "Reload");
  return s;
}

// 0..1 from a whole number, the same every frame: a particle's own scatter.
float Scatter(uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n & 0xffffu) / 65535.0f;
}

}  // namespace

void FigureRenderer::Collect(const World& world, std::vector<ShapeInstance>& out) const {
  CollectFigures(world, out);
  CollectParticles(world, out);
}

void FigureRenderer::CollectFigures(const World& world, std::vector<ShapeInstance>& out) const {
  for (Animator* animator : world.FindObjectsOfType<Animator>()) {
    if (!animator->enabled()) continue;
    const Transform* t = animator->transform();
    float scale = 1;
    if (const CapsuleCollider* capsule = animator->gameObject()->GetComponent<CapsuleCollider>())
      if (capsule->height > 0.5f) scale = capsule->height / kFigureHeight;
    const Matrix4x4 root = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one * scale);
    for (ShapeInstance shape : FigurePose::Build(StateOf(*animator))) {
      shape.model = root * shape.model;
      out.push_back(shape);
    }
  }
}

void FigureRenderer::CollectParticles(const World& world, std::vector<ShapeInstance>& out) const {
  const float now = Time::time();
  for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
    const Vector3 origin = system->transform()->position();
    const float lifetime = std::max(0.01f, system->emission.startLifetime);
    for (float age : system->particleAges()) {
      // The birth time names the particle, so it keeps its direction while older ones die.
      const auto id = static_cast<uint32_t>(std::lround((now - age) * 1000.0f));
      const float life = std::min(1.0f, age / lifetime);
      const Vector3 dir(Scatter(id) * 2 - 1, 0.6f + Scatter(id + 7), Scatter(id + 13) * 2 - 1);
      const Vector3 p = origin + dir * (0.2f + 1.4f * life);
      const float size = 0.18f * (1.0f - 0.6f * life);
      const Color c = Color::Lerp({1, 0.75f, 0.3f, 1}, {0.45f, 0.43f, 0.4f, 1}, life * 2);
      out.push_back(
          {ShapeInstance::Kind::Sphere, Matrix4x4::TRS(p, Quaternion::identity, Vector3::one * size), c});
    }
  }
}

}  // namespace gv
