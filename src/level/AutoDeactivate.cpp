/*
 * Runs a timed hide: enabling starts a coroutine, disabling stops it, and the target is looked up
 * only after the wait.
 */
#include "level/AutoDeactivate.hpp"

namespace gv {

void AutoDeactivate::Awake() { waitSeconds_ = deactivateTime; }

void AutoDeactivate::OnEnable() { routine_ = StartCoroutine(HideTargetLater()); }

void AutoDeactivate::OnDisable() { StopCoroutine(routine_); }

Routine AutoDeactivate::HideTargetLater() {
  co_await wait(waitSeconds_);
  if (GameObject* target = targetObject.get()) target->SetActive(false);
}

}  // namespace gv
