/*
 * Takes hits on a practice target and reports its defeat once. A bullet contact runs DealDamage
 * and then ReactToHit; other callers can use DealDamage directly. At no health FoldAway plays the
 * pop-up backwards and CountDefeat updates the stop and level, guarded by isDead. The swing tween
 * and the fold both turn the target, so the fold kills the swing first.
 */
#include "level/DummyTarget.hpp"

#include <cmath>

#include "enemies/Spawner.hpp"
#include "level/CoverPoint.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Trace.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Random.hpp"
#include "platform/tween/DOVirtual.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {
constexpr int kVibrationMs = 20;
}

void DummyTarget::Awake() {
  // CountDefeat invokes this by name, so the two strings must match.
  RegisterMethod("RemoveTarget", [this] { GameObject::Destroy(gameObject()); });
}

GameplayHandler* DummyTarget::Controller() const {
  return gameplayHandler ? gameplayHandler.get() : GameplayHandler::instance.get();
}

int DummyTarget::PickHitSound(int count) {
  if (count <= 0) return -1;
  if (count == 1) return 0;
  return Random::Range(0, count - 1);  // the upper end is exclusive: 0 .. count - 2
}

// The sine swings the target to and fro while the factor 1 - t * t fades it out, reaching 0 at t =
// 1. With 15 degrees and five half swings, t = 0.1 gives 0.99 * 15 * 1 = 14.85 degrees.
float DummyTarget::SwingAngle(float t) const {
  return (1 - t * t) * knockBackAngle * std::sin(t * Mathf::PI * static_cast<float>(swingCount));
}

void DummyTarget::DealDamage(float damage) {
  // Taken once, so that later swings start from the same pose instead of from a half-finished
  // swing.
  if (!originalRotationGot) {
    originalRotation = transform()->localEulerAngles();
    originalRotationGot = true;
  }
  Health -= damage;
  if (!isDead) {
    PlayHitSound();
    GameplayHandler* gh = Controller();
    if (gh && DataSaver::Heptic == 1) gh->VibrateDevice(kVibrationMs);
  }
  if (Health > 0) return;
  FoldAway();
  if (isDead) return;
  CountDefeat();
}

void DummyTarget::PlayHitSound() {
  // A clip still playing is not cut off; a hit during it stays silent.
  if (!audioSource || audioSource->isPlaying() || DataSaver::Sounds != 1.0f) return;
  const int index = PickHitSound(static_cast<int>(HitSounds.size()));
  if (index < 0) return;
  audioSource->clip = HitSounds[static_cast<size_t>(index)];
  audioSource->Play();
}

// A hit on a target that is already down folds it again (the animation replays), nothing more.
void DummyTarget::FoldAway() {
  currentTween.Kill();
  IsAnimPlaying = false;
  Health = 0;
  if (tweenAnimation) tweenAnimation->DOPlayBackwards();
}

void DummyTarget::CountDefeat() {
  // Set before the level is told, so a further hit cannot count the same target again.
  isDead = true;
  GameplayHandler* gh = Controller();
  LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  int stopIndex = -1;
  if (level) {
    if (CoverPoint* stop = level->currentCoverPoint.get()) stop->RemoveEnemy(transform());
    // Read before the level calls below, so the trace names the stop where the target fell even if
    // they move the index.
    stopIndex = level->currentCoverPointIndex;
    level->IncreaseDefeatedEnemies();
    level->SetNewEnemyAtNewCheckPointAndPlayerDeath();
  }
  if (Trace::enabled()) Trace::Record({{"kind", "targetDown"}, {"stop", stopIndex}});
  Invoke("RemoveTarget", kRemoveSeconds);
}

void DummyTarget::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject.get();
  if (other == nullptr || !other->CompareTag("Bullet")) return;
  // Damage comes first: a fatal bullet has set isDead by the time ReactToHit runs, so no swing
  // starts against the fold, though the text still appears.
  DealDamage(DamageToGetFromBullet);
  ReactToHit();
}

void DummyTarget::ReactToHit() {
  if (!IsAnimPlaying && !isDead) {
    IsAnimPlaying = true;
    // The defaults give 0.1 * 5 * 2 = 1 second for the whole reaction.
    const float seconds = knockBackDuration * static_cast<float>(swingCount) * 2;
    Transform* t = transform();
    currentTween = DOVirtual::Float(0.0f, 1.0f, seconds, [this, t](float v) {
                     t->SetLocalEulerAngles(originalRotation + Vector3(SwingAngle(v), 0, 0));
                   })
                       .SetEase(Ease::Linear)
                       .SetTarget(this)
                       .OnComplete([this] { IsAnimPlaying = false; });
  }
  GameplayHandler* gh = Controller();
  if (gh && gh->floatingTextSpawner) gh->floatingTextSpawner->SpawnText(enemyHeadForText.get());
}

}  // namespace gv
