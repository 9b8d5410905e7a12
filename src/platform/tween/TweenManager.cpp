#include "platform/tween/TweenManager.hpp"

#include <algorithm>
#include <memory>

#include "platform/core/Object.hpp"

namespace gv {
namespace {

uint64_t g_lastSerial = 0;  // serials of the whole process: handles never name a newer tween

// The manager of the current world, kept so that handle calls skip the module lookup. The
// manager clears it when it goes, so a new world at the same address never sees a stale one.
World* g_cachedWorld = nullptr;
TweenManager* g_cachedManager = nullptr;

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  if (g_cachedManager == this) {
    g_cachedManager = nullptr;
    g_cachedWorld = nullptr;
  }
}

TweenManager& TweenManager::Current() {
  World& world = World::current();
  if (g_cachedWorld != &world || !g_cachedManager) {
    g_cachedManager = &world.module<TweenManager>();
    g_cachedWorld = &world;
  }
  return *g_cachedManager;
}

TweenManager* TweenManager::CurrentOrNull() { return World::currentOrNull() ? &Current() : nullptr; }

// [SECTION] The pass

void TweenManager::OnUpdate() {
  const Clock& clock = World::current().clock();
  const double gameDelta = clock.deltaTime();
  const double realDelta = clock.unscaledDeltaTime();
  const int64_t frame = clock.frameCount();
  // Tweens created during the pass are appended and wait for the next frame; indices stay valid
  // when the list grows, and records never move.
  const size_t count = topLevel_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = at(topLevel_[i]);
    if (!r.live() || r.nested() || r.createdFrame >= frame) continue;
    if (TargetGone(r)) {
      Kill(r, false);
      continue;
    }
    if (r.playing) player_.Advance(r, r.realTime ? realDelta : gameDelta);
  }
  Collect();
}

// [SECTION] Records

uint32_t TweenManager::Allocate() {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    if (slotCount_ % kChunk == 0) chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
    slot = slotCount_++;
  }
  TweenRecord& r = at(slot);
  r.serial = ++g_lastSerial;
  r.createdFrame = World::current().clock().frameCount();
  r.delayDone = true;
  return slot;
}

TweenId TweenManager::Create(float duration) {
  const uint32_t slot = Allocate();
  TweenRecord& r = at(slot);
  r.duration = std::max(0.0f, duration);
  topLevel_.push_back(slot);
  return {slot, r.serial};
}

TweenId TweenManager::CreateSequence() {
  const uint32_t slot = Allocate();
  TweenRecord& r = at(slot);
  r.sequence = std::make_unique<SequenceData>();
  r.ease = Ease::Linear;
  topLevel_.push_back(slot);
  return {slot, r.serial};
}

TweenRecord* TweenManager::Find(TweenId id) {
  if (!id || id.slot >= slotCount_) return nullptr;
  TweenRecord& r = at(id.slot);
  if (r.serial != id.serial || r.killed) return nullptr;
  if (TargetGone(r)) {
    Kill(r, false);
    return nullptr;
  }
  return &r;
}

bool TweenManager::TargetGone(const TweenRecord& r) const {
  if (!r.targetObject) return false;
  const Object* owner = Object::Resolve(r.targetObject);
  if (!owner || owner->destroyPending()) return true;
  if (!r.checkTarget) return false;  // a transform lives and dies with its game object
  const Object* target = Object::Resolve(r.target);
  return !target || target->destroyPending();
}

void TweenManager::Kill(TweenRecord& r, bool callOnKill) {
  if (!r.live()) return;
  r.killed = true;
  ++r.epoch;
  collectDue_ = true;
  if (r.sequence)
    for (const SequenceItem& item : r.sequence->items) Kill(at(item.slot), false);
  if (callOnKill)
    r.Call(&TweenCallbacks::onKill, kOnKill);  // after the mark: a Kill inside OnKill does nothing
}

void TweenManager::Nest(TweenRecord& child, uint32_t sequenceSlot) {
  child.parent = sequenceSlot;
  collectDue_ = true;  // out of the top-level list at the end of the pass
}

void TweenManager::Collect() {
  if (!collectDue_) return;
  collectDue_ = false;
  // Frees a record and the records of its children (sequences own their tweens).
  auto release = [this](uint32_t slot, auto& self) -> void {
    TweenRecord& r = at(slot);
    if (r.sequence)
      for (const SequenceItem& item : r.sequence->items) self(item.slot, self);
    std::destroy_at(&r);  // records hold their channel in place: made anew, not assigned
    std::construct_at(&r);
    freeSlots_.push_back(slot);
  };
  std::erase_if(topLevel_, [&](uint32_t slot) {
    TweenRecord& r = at(slot);
    if (r.nested()) return true;
    if (!r.killed) return false;
    release(slot, release);
    return true;
  });
}

// [SECTION] Groups

template <class Fn>
int TweenManager::ForEachTopLevel(Fn fn) {
  // Callbacks may create tweens: those are not part of this call.
  int matched = 0;
  const size_t count = topLevel_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = at(topLevel_[i]);
    if (!r.live() || r.nested()) continue;
    if (TargetGone(r)) {
      Kill(r, false);
      continue;
    }
    if (fn(r)) ++matched;
  }
  return matched;
}

int TweenManager::KillById(std::string_view id, bool complete) {
  return ForEachTopLevel([&](TweenRecord& r) {
    if (r.id != id) return false;
    if (complete) player_.Complete(r);
    Kill(r, true);
    return true;
  });
}

int TweenManager::KillByTarget(ObjectId target, bool complete) {
  return ForEachTopLevel([&](TweenRecord& r) {
    if (!target || r.target != target) return false;
    if (complete) player_.Complete(r);
    Kill(r, true);
    return true;
  });
}

int TweenManager::CompleteById(std::string_view id) {
  return ForEachTopLevel([&](TweenRecord& r) {
    if (r.id != id) return false;
    player_.Complete(r);
    return true;
  });
}

int TweenManager::PauseById(std::string_view id) {
  return ForEachTopLevel([&](TweenRecord& r) {
    if (r.id != id) return false;
    r.playing = false;
    return true;
  });
}

int TweenManager::PlayById(std::string_view id) {
  return ForEachTopLevel([&](TweenRecord& r) {
    if (r.id != id) return false;
    r.playing = true;
    return true;
  });
}

bool TweenManager::IsTweening(ObjectId target) const {
  return target && std::any_of(topLevel_.begin(), topLevel_.end(), [&](uint32_t slot) {
           const TweenRecord& r = at(slot);
           return r.live() && !r.nested() && r.target == target && r.playing && !r.complete && !TargetGone(r);
         });
}

int TweenManager::KillAll(bool complete) {
  return ForEachTopLevel([&](TweenRecord& r) {
    if (complete) player_.Complete(r);
    Kill(r, true);
    return true;
  });
}

int TweenManager::liveCount() const {
  return static_cast<int>(std::count_if(topLevel_.begin(), topLevel_.end(), [this](uint32_t slot) {
    const TweenRecord& r = at(slot);
    return r.live() && !r.nested();
  }));
}

}  // namespace gv
