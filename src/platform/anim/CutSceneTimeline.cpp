/*
 * Plays a timeline by calling named methods on the object's other behaviours as game time reaches
 * each event. Play sorts the events into an index list and rewinds. Each Update moves the clock
 * and fires what is due from next_ onwards, until the length is reached.
 */
#include "platform/anim/CutSceneTimeline.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace gv {

void CutSceneTimeline::OnEnable() {
  if (playOnEnable) Play();
}

void CutSceneTimeline::OnDisable() { Stop(); }

void CutSceneTimeline::Play() {
  playing_ = timeline != nullptr;
  time_ = 0;
  next_ = 0;
  order_.clear();
  if (!timeline) return;
  // Indices are sorted because the definition is const; events at equal times keep their order in
  // it.
  for (size_t i = 0; i < timeline->events.size(); ++i) order_.push_back(i);
  std::stable_sort(order_.begin(), order_.end(),
                   [&](size_t a, size_t b) { return timeline->events[a].time < timeline->events[b].time; });
}

void CutSceneTimeline::Stop() { playing_ = false; }

void CutSceneTimeline::Update() {
  if (!playing_ || !timeline) return;
  time_ += Time::deltaTime();
  const bool ended = time_ >= timeline->length;
  // Events at the very end still fire in the frame that reaches it.
  FireUpTo(time_, ended);
  if (ended) playing_ = false;
}

void CutSceneTimeline::FireUpTo(float until, bool inclusive) {
  // Keep the definition alive across the calls: a method may replace the timeline.
  const std::shared_ptr<const CutSceneTimelineDef> def = timeline;
  // playing_ is tested again before each event, so a method that stops the timeline holds back the
  // rest.
  while (playing_ && next_ < order_.size()) {
    const AnimationEventDef& event = def->events[order_[next_]];
    // With the clock at 2.0, an event at 2.0 waits for the next frame, unless the timeline ends
    // here and no next frame would fire it.
    if (inclusive ? event.time > until : event.time >= until) break;
    ++next_;
    bool received = false;
    for (Behaviour* b : gameObject()->GetComponents<Behaviour>())
      if (b != this) received |= b->CallMethod(event.function, event.intParameter);
    if (!received)
      Log::Once(Cat("CutSceneTimeline.event.", def->name, ".", event.function),
                Cat("CutSceneTimeline: the event \"", event.function, "\" of \"", def->name, "\" on \"", name(),
                    "\" has no receiver"));
  }
}

}  // namespace gv
