#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/tween/TweenPlayer.hpp"
#include "platform/tween/TweenRecord.hpp"

namespace gv {

class Object;

// The tween runner of a world: a module (World::module<TweenManager>()) that steps every tween in
// the module OnUpdate phase, after Update, routines and delayed calls and before LateUpdate.
//
// Changes during the pass: a tween created anywhere in frame N (also inside a tween callback)
// takes its first step in the pass of frame N + 1; a tween killed or completed in a callback stops
// at once (its handle reports dead, it calls nothing more) and its slot is reclaimed at the end of
// the pass. A tween whose target is destroyed (from the Destroy call on) is killed at the next pass
// without calling anything.
class TweenManager final : public WorldModule {
 public:
  TweenManager();
  ~TweenManager() override;

  // The manager of the current world (created on first use), or null when there is no world.
  static TweenManager& Current();
  static TweenManager* CurrentOrNull();

  void OnUpdate() override;

  // [SECTION] Records, for the handles
  // A new tween of `duration` seconds; its channel is put into the record's slot by the caller.
  TweenId Create(float duration);
  TweenId CreateSequence();
  // The live record of `id`, or null once it has been killed. A tween whose target is gone is
  // killed here, silently, so that no handle call reaches into a dead object.
  TweenRecord* Find(TweenId id);
  TweenRecord& at(uint32_t slot) { return chunks_[slot / kChunk][slot % kChunk]; }
  const TweenRecord& at(uint32_t slot) const { return chunks_[slot / kChunk][slot % kChunk]; }
  TweenPlayer& player() { return player_; }
  // Ends a tween: with `callOnKill` its OnKill runs once. Nested tweens go with their sequence.
  void Kill(TweenRecord& record, bool callOnKill);
  bool TargetGone(const TweenRecord& record) const;
  // Hands a top-level tween to the sequence in `sequenceSlot`.
  void Nest(TweenRecord& child, uint32_t sequenceSlot);

  // [SECTION] Groups: tweens (not those inside sequences) by id or target; return how many.
  int KillById(std::string_view id, bool complete);
  int KillByTarget(ObjectId target, bool complete);
  int CompleteById(std::string_view id);
  int PauseById(std::string_view id);
  int PlayById(std::string_view id);
  bool IsTweening(ObjectId target) const;
  int KillAll(bool complete);
  // Tweens that are alive (playing, paused or finished and kept), sequences counted once.
  int liveCount() const;

 private:
  static constexpr uint32_t kChunk = 256;  // records per chunk: records never move once made

  uint32_t Allocate();
  void Collect();
  template <class Fn>
  int ForEachTopLevel(Fn fn);

  std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
  uint32_t slotCount_ = 0;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> topLevel_;  // slots of tweens the pass steps, creation order
  bool collectDue_ = false;         // kills or nestings since the last collection
  TweenPlayer player_{*this};
};

}  // namespace gv
