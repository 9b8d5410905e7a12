/*
 * Connects the static tween functions to the current tween manager, which is looked up on each
 * call and not kept.
 */
#include "platform/tween/Tween.hpp"

#include "platform/core/Object.hpp"
#include "platform/tween/TweenManager.hpp"

namespace gv {

// Creates the record and hands back its empty channel slot for the caller to fill, with the new id
// in `id`. The slot lives inside the manager's record, so the reference is for immediate use, not
// for keeping.
TweenChannelSlot& Tween::NewTween(float duration, TweenId& id) {
  TweenManager& manager = TweenManager::Current();
  id = manager.Create(duration);
  return manager.at(id.slot).channel;
}

int Tween::KillById(std::string_view id, bool complete) {
  return TweenManager::Current().KillById(id, complete);
}

// Tweens are matched by the target's object id; a null target gives 0.
int Tween::KillByTarget(const Object* target, bool complete) {
  return target ? TweenManager::Current().KillByTarget(target->id(), complete) : 0;
}

int Tween::CompleteById(std::string_view id) { return TweenManager::Current().CompleteById(id); }
int Tween::PauseById(std::string_view id) { return TweenManager::Current().PauseById(id); }
int Tween::PlayById(std::string_view id) { return TweenManager::Current().PlayById(id); }
int Tween::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

bool Tween::IsTweening(const Object* target) {
  return target && TweenManager::Current().IsTweening(target->id());
}

}  // namespace gv
