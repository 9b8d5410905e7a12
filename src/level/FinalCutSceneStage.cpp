#include "level/FinalCutSceneStage.hpp"

#include <array>
#include <utility>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/EffectPool.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

namespace {

// The sequence's events by name: what the object answers, and what content may name.
constexpr std::array<std::pair<const char*, void (FinalCutSceneStage::*)()>, 6> kEvents{{
    {"CameraMove", &FinalCutSceneStage::CameraMove},
    {"Explosion", &FinalCutSceneStage::Explosion},
    {"Collapse", &FinalCutSceneStage::Collapse},
    {"FreeFigures", &FinalCutSceneStage::FreeFigures},
    {"TakePapers", &FinalCutSceneStage::TakePapers},
    {"OpenCase", &FinalCutSceneStage::OpenCase},
}};

}  // namespace

std::vector<std::string> FinalCutSceneStage::EventNames() {
  std::vector<std::string> names;
  for (const auto& [name, method] : kEvents) names.emplace_back(name);
  return names;
}

void FinalCutSceneStage::Awake() {
  for (const auto& [name, method] : kEvents) RegisterMethod(name, [this, m = method] { (this->*m)(); });
}

void FinalCutSceneStage::CameraMove() {
  if (!stageCamera || !cameraEnd) return;
  DOMove(stageCamera.get(), cameraEnd->position(), kCameraMoveSeconds).SetEase(Ease::InOutSine).SetTarget(this);
}

void FinalCutSceneStage::Explosion() {
  // Each blast a little to the other side of the last, so a pair reads as two.
  const float side = (blasts_++ % 2 == 0) ? 1.0f : -1.0f;
  // The first blast lands 3 m to the target's right and the second 3 m to its left, 6 m apart.
  Effect("Explosion", target, side * kBlastSpread);
  if (blastSound && DataSaver::Sounds >= 0.1f) blastSound->Play();
}

void FinalCutSceneStage::Collapse() {
  Effect("Concrete", target, 0);
  Effect("Explosion", target, 0);
  // What stood there sinks into its own dust.
  if (target) DOLocalMoveY(target.get(), target->localPosition().y - kCollapseDepth, kCollapseSeconds).SetTarget(this);
}

void FinalCutSceneStage::FreeFigures() {
  // The captives walk a few steps toward the soldier.
  for (const Handle<Transform>& figure : figures) {
    Effect("SlideParticles", figure, 0);
    if (figure)
      DOLocalMove(figure.get(), figure->localPosition() + Vector3(0, 0, -kFreedWalk), kFreedWalkSeconds).SetTarget(this);
  }
}

void FinalCutSceneStage::TakePapers() { Effect("SlideParticles", target, 0); }

void FinalCutSceneStage::OpenCase() { Effect("Metal", target, 0); }

void FinalCutSceneStage::Effect(const char* name, Transform* at, float spread) {
  EffectPool* pool = EffectPool::Instance;
  if (!pool || !at) return;
  // Sideways follows the point's own right axis, while the 1 m lift is straight up in the world.
  const Vector3 p = at->position() + at->right() * spread + Vector3(0, 1, 0);
  pool->GetEffect(name, p, Quaternion::identity);
}

}  // namespace gv
