/*
 * Resolves a tween id to its record anew on each call, then changes the record's flags or hands
 * the work to the manager's player. Control calls go through Controllable, which refuses tweens
 * inside a sequence; state queries and most settings use Live and so work on those too. Pause,
 * Play and the direction calls only set flags, which take effect when the manager's next pass
 * reads them.
 */
#include "platform/tween/TweenHandle.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/TweenManager.hpp"

namespace gv {

// Looking up a tween can end it: Find silently kills one whose target is gone, so even IsActive
// may do so. Use the pointer at once and don't store it, since the slot is given to another tween
// after a kill has been collected.
TweenRecord* TweenHandle::Live() const {
  if (!id_) return nullptr;
  TweenManager* manager = TweenManager::CurrentOrNull();
  return manager ? manager->Find(id_) : nullptr;
}

TweenRecord* TweenHandle::Controllable(const char* what) const {
  TweenRecord* r = Live();
  if (r && r->nested()) {
    Log::Once(Cat("tween:nested:", what),
              Cat("tween ", what, " ignored: the tween is inside a sequence, which controls it"));
    return nullptr;
  }
  return r;
}

// [SECTION] Control

void TweenHandle::Kill(bool complete) {
  TweenRecord* r = Controllable("Kill");
  if (!r) return;
  TweenManager& manager = TweenManager::Current();
  // Completing may already kill the tween through auto-kill. The record is still valid then, as
  // slots are freed only at the end of a pass, and the Kill below returns at once, so OnKill does
  // not run twice.
  if (complete) manager.player().Complete(*r);
  manager.Kill(*r, true);
}

void TweenHandle::Complete() {
  if (TweenRecord* r = Controllable("Complete")) TweenManager::Current().player().Complete(*r);
}

void TweenHandle::Pause() {
  if (TweenRecord* r = Controllable("Pause")) r->playing = false;
}

void TweenHandle::Play() {
  if (TweenRecord* r = Controllable("Play")) r->playing = true;
}

void TweenHandle::PlayForward() {
  if (TweenRecord* r = Controllable("PlayForward")) {
    r->backwards = false;
    r->playing = true;
  }
}

void TweenHandle::PlayBackwards() {
  if (TweenRecord* r = Controllable("PlayBackwards")) {
    r->backwards = true;
    r->playing = true;
  }
}

void TweenHandle::Restart() {
  if (TweenRecord* r = Controllable("Restart")) TweenManager::Current().player().Restart(*r);
}

void TweenHandle::Goto(float seconds, bool andPlay) {
  TweenRecord* r = Controllable("Goto");
  // Infinity would pass the clamp below, and NaN would come out of it as 0 and rewind the tween,
  // so both are ignored here. Negative times do become 0.
  if (!r || !std::isfinite(seconds)) return;
  TweenManager::Current().player().Jump(*r, std::max(0.0f, seconds));
  if (andPlay) r->playing = true;
}

// [SECTION] State

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
  const TweenRecord* r = Live();
  return r && r->playing && !r->complete;
}

bool TweenHandle::IsComplete() const {
  const TweenRecord* r = Live();
  return r && r->complete;
}

bool TweenHandle::IsBackwards() const {
  const TweenRecord* r = Live();
  return r && r->backwards;
}

float TweenHandle::Elapsed() const {
  const TweenRecord* r = Live();
  return r ? static_cast<float>(r->elapsed) : 0.0f;
}

float TweenHandle::Duration() const {
  const TweenRecord* r = Live();
  return r ? r->duration : 0.0f;
}

int TweenHandle::CompletedLoops() const {
  const TweenRecord* r = Live();
  // A zero duration can't be divided by, so such a tween counts as one loop once complete and as
  // none before; a dead handle also gives 0.
  if (!r || r->duration <= 0) return r && r->complete ? 1 : 0;
  // The small addition makes up for rounding in the summed frame times: with a duration of 0.5, an
  // elapsed time of 0.9999995 counts as 2 loops, not 1.
  const auto n = static_cast<int>(std::floor((r->elapsed + 1e-6) / r->duration));
  return r->loops < 0 ? n : std::min(n, r->loops);
}

// [SECTION] Settings

namespace {

TweenRecord* Timing(TweenRecord* r, const char* what) {
  if (r && r->nested()) {
    Log::Once(
        Cat("tween:nested:", what),
        Cat("tween ", what, " ignored: the tween is already inside a sequence; set it before adding it"));
    return nullptr;
  }
  return r;
}

// Replacing a callback from inside itself would destroy the function that is running.
bool Replaceable(const TweenRecord& r, CallbackBit bit, const char* what) {
  // Each callback has its own bit, so OnComplete may replace OnUpdate while it runs, but not
  // itself.
  if (!(r.running & bit)) return true;
  Log::Warning(Cat("tween ", what, " not replaced: it was set from inside the callback it replaces"));
  return false;
}

}  // namespace

void TweenHandle::ApplyEase(Ease ease) const {
  if (TweenRecord* r = Live()) r->ease = ease;
}

void TweenHandle::ApplyLoops(int loops, LoopType type) const {
  if (TweenRecord* r = Timing(Live(), "SetLoops")) {
    // Any negative count becomes -1, for ever, and 0 becomes 1.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
  }
}

void TweenHandle::ApplyDelay(float seconds) const {
  if (TweenRecord* r = Timing(Live(), "SetDelay")) {
    r->delay = std::max(0.0f, seconds);
    // A tween that has already started does not wait again when a delay is set late.
    r->delayDone = r->delay <= 0 || r->started;
  }
}

// The channel uses this in Startup, once, at the first step; changing it later leaves the end
// value as it is.
void TweenHandle::ApplyRelative(bool relative) const {
  if (TweenRecord* r = Live()) r->relative = relative;
}

void TweenHandle::ApplyUpdate(bool realTime) const {
  if (TweenRecord* r = Live()) r->realTime = realTime;
}

void TweenHandle::ApplyAutoKill(bool autoKill) const {
  if (TweenRecord* r = Live()) r->autoKill = autoKill;
}

void TweenHandle::ApplyId(std::string id) const {
  if (TweenRecord* r = Live()) r->id = std::move(id);
}

void TweenHandle::ApplyTarget(const Object* target) const {
  TweenRecord* r = Live();
  if (!r) return;
  r->target = target ? target->id() : ObjectId{};
  const auto* component = dynamic_cast<const Component*>(target);
  // Two ids are kept: target is what the group calls compare, while targetObject, the owning game
  // object, is checked first for being gone. A component can be destroyed while its object lives
  // on, so checkTarget asks for a second check, which a Transform doesn't need. A null target
  // clears both ids, and the tween is then bound to no lifetime.
  r->targetObject = component && component->gameObject() ? component->gameObject()->id() : r->target;
  r->checkTarget = component && !dynamic_cast<const Transform*>(component);
}

void TweenHandle::ApplyOnUpdate(std::function<void()> fn) const {
  TweenRecord* r = Live();
  if (r && Replaceable(*r, kOnUpdate, "OnUpdate")) r->Callbacks().onUpdate = std::move(fn);
}

void TweenHandle::ApplyOnStepComplete(std::function<void()> fn) const {
  TweenRecord* r = Live();
  if (r && Replaceable(*r, kOnStepComplete, "OnStepComplete")) r->Callbacks().onStepComplete = std::move(fn);
}

void TweenHandle::ApplyOnComplete(std::function<void()> fn) const {
  TweenRecord* r = Live();
  if (r && Replaceable(*r, kOnComplete, "OnComplete")) r->Callbacks().onComplete = std::move(fn);
}

// Not called when the tween dies because its target is gone or its sequence is killed, so cleanup
// that must happen can't rely on it.
void TweenHandle::ApplyOnKill(std::function<void()> fn) const {
  TweenRecord* r = Live();
  if (r && Replaceable(*r, kOnKill, "OnKill")) r->Callbacks().onKill = std::move(fn);
}

}  // namespace gv
