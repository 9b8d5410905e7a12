/*
 * Plays the staged effects of a final cut scene: tweens for the camera, target and figures, pooled
 * particle effects and a blast sound. Awake registers the methods by name so that the sequence's
 * events can call them, and the builder fills in the handles. A missing handle drops its own part
 * of the show.
 */
#include "level/FinalCutSceneStage.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/EffectPool.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void FinalCutSceneStage::Awake() {
  // These strings are what events refer to, so a renamed one no longer matches them.
  RegisterMethod("CameraMove", [this] { CameraMove(); });
  RegisterMethod("Explosion", [this] { Explosion(); });
  RegisterMethod("Collapse", [this] { Collapse(); });
  RegisterMethod("FreeFigures", [this] { FreeFigures(); });
  RegisterMethod("TakePapers", [this] { TakePapers(); });
  RegisterMethod("OpenCase", [this] { OpenCase(); });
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
