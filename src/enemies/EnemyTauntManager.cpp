/*
 * Decides by permission and chance whether a taunt plays, then runs it as a coroutine.
 * TryPlayTaunt answers at once; Taunt keeps the timing and starts a FadeLayer coroutine at each
 * end without waiting for it.
 */
#include "enemies/EnemyTauntManager.hpp"

#include <algorithm>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemySounds.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/math/Random.hpp"

namespace gv {

bool EnemyTauntManager::MayTaunt() const {
  // The topmost object is tried first; when the enemy hangs under something else, the search goes
  // up through its parents.
  const EnemyRandomizer* root = transform()->root()->gameObject()->GetComponent<EnemyRandomizer>();
  if (!root) root = gameObject()->GetComponentInParent<EnemyRandomizer>();
  return root && root->canTaunt && !taunts.empty();
}

bool EnemyTauntManager::TryPlayTaunt(std::function<void()> onTauntComplete) {
  if (!MayTaunt()) return false;
  if (Random::value() > tauntProbability) return false;
  const TauntAnimation& taunt = taunts[static_cast<size_t>(Random::Range(0, static_cast<int>(taunts.size())))];
  StartCoroutine(Taunt(taunt, std::move(onTauntComplete)));
  return true;
}

// The taunt is taken by value because the coroutine outlives the call, and a reference into the
// list would dangle if the list changed.
Routine EnemyTauntManager::Taunt(TauntAnimation taunt, std::function<void()> onTauntComplete) {
  taunting_ = true;
  EnemyAI* ai = enemyAI ? enemyAI.get() : gameObject()->GetComponent<EnemyAI>();
  if (ai && ai->animator) ai->animator->SetTrigger(taunt.name);
  StartCoroutine(FadeLayer(1, kFadeSeconds));
  if (ai && ai->enemySounds) ai->enemySounds->PlayTauntVoiceLine(taunt.name);
  co_await wait(taunt.duration);
  // The fade-out overlaps what follows: with a duration of 2 the callback comes at about 2 s and
  // the layer is gone at about 2.25 s.
  StartCoroutine(FadeLayer(0, kFadeSeconds));
  taunting_ = false;
  if (onTauntComplete) onTauntComplete();
}

Routine EnemyTauntManager::FadeLayer(float target, float duration) {
  EnemyAI* ai = enemyAI ? enemyAI.get() : gameObject()->GetComponent<EnemyAI>();
  Animator* animator = ai ? ai->animator.get() : nullptr;
  if (!animator) co_return;
  // Starting from the present weight avoids a jump when an earlier fade was cut short.
  const float from = animator->GetLayerWeight(tauntLayerIndex);
  float t = 0;
  while (t < duration) {
    t += Time::deltaTime();
    animator->SetLayerWeight(tauntLayerIndex, from + (target - from) * std::clamp(t / duration, 0.0f, 1.0f));
    co_await nextFrame();
  }
  // Lands exactly on the target, and sets it at once when the duration is zero.
  animator->SetLayerWeight(tauntLayerIndex, target);
}

}  // namespace gv
