/*
 * Plays a controller definition: each layer's state advances in normalised clip time, fires the
 * clip events it passes, and may then start a transition. SetController rebuilds the parameter
 * values and layers to match the definition index by index, and the stepping code relies on that
 * pairing. Layers step in order and share the parameter values. Event methods run in the middle of
 * a step and can destroy the object or replace the controller, so the stepping functions return
 * false to end it.
 */
#include "platform/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"

namespace gv {
namespace {

// A frame that covers many passes of a very short looping clip fires each event at most this
// many times: the count stays bounded whatever the clip length and speed.
constexpr int kMaxPassesPerFrame = 8;

// The first pass k >= 0 whose point k + at lies in [from, to), or -1.
int FirstPassIn(float at, float from, float to) {
  // The ceiling gives the first whole k with k + at >= from, and the clamp rules out negative
  // passes. With at 0.9, the window 1.85 to 1.95 gives ceil(0.95) = 1, and 1.9 lies inside. The
  // window 0.95 to 1.05 also gives 1, but 1.9 lies past its end, so the answer is -1.
  const float k = std::max(0.0f, std::ceil(from - at));
  return k + at < to ? static_cast<int>(k) : -1;
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

// [SECTION] Controller

void Animator::Awake() { World::current().module<AnimatorSystem>().Add(this); }

void Animator::SetController(std::shared_ptr<const AnimatorControllerDef> controller) {
  controller_ = std::move(controller);
  Reset();
}

void Animator::Reset() {
  // Moved on even when the new controller is null, so a FireEvents whose event method led here
  // sees a different number and stops before the rebuilt layers are touched.
  ++generation_;
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  // One value per parameter, in the definition's order: conditions use the same index for both
  // lists.
  for (const AnimatorParameterDef& p : controller_->parameters)
    values_.push_back({p.defaultBool, p.defaultInt, p.defaultFloat});
  for (const AnimatorLayerDef& l : controller_->layers) {
    LayerRun run;
    // Weights start over from the definition, so earlier SetLayerWeight calls do not survive a
    // controller change.
    run.weight = l.weight;
    run.current.state = l.defaultIndex;
    layers_.push_back(run);
  }
}

// [SECTION] Parameters

const AnimatorParameterDef* Animator::Parameter(const std::string& name, AnimatorParameterType type,
                                                const char* call) const {
  const std::string controllerName = controller_ ? controller_->name : std::string("(none)");
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    Log::Once(Cat("Animator.", controllerName, ".", name),
              Cat("Animator::", call, ": the controller \"", controllerName, "\" has no parameter \"", name,
                  "\"; ignored"));
    return nullptr;
  }
  const AnimatorParameterDef& p = controller_->parameters[static_cast<size_t>(index)];
  if (p.type != type) {
    Log::Once(Cat("Animator.", controllerName, ".", name, ".as.", TypeName(type)),
              Cat("Animator::", call, ": the parameter \"", name, "\" of \"", controllerName, "\" is a ",
                  TypeName(p.type), ", not a ", TypeName(type), "; ignored"));
    return nullptr;
  }
  return &p;
}

Animator::Value* Animator::ValueOf(const std::string& name, AnimatorParameterType type, const char* call) {
  const AnimatorParameterDef* p = Parameter(name, type, call);
  // The definition's offset in its parameter list is also the index of its value, because Reset
  // fills both in the same order.
  return p ? &values_[static_cast<size_t>(p - controller_->parameters.data())] : nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Value* v = ValueOf(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
void Animator::SetInt(const std::string& name, int value) {
  if (Value* v = ValueOf(name, AnimatorParameterType::Int, "SetInt")) v->i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Value* v = ValueOf(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
void Animator::SetTrigger(const std::string& name) {
  // Stays set until a transition testing it begins, ResetTrigger clears it or the controller is
  // set anew; one set during a blend therefore waits.
  if (Value* v = ValueOf(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Value* v = ValueOf(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}
bool Animator::GetBool(const std::string& name) const {
  const auto* p = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return p && values_[static_cast<size_t>(p - controller_->parameters.data())].b;
}
int Animator::GetInt(const std::string& name) const {
  const auto* p = Parameter(name, AnimatorParameterType::Int, "GetInt");
  return p ? values_[static_cast<size_t>(p - controller_->parameters.data())].i : 0;
}
float Animator::GetFloat(const std::string& name) const {
  const auto* p = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  return p ? values_[static_cast<size_t>(p - controller_->parameters.data())].f : 0.0f;
}

// [SECTION] Layers

const Animator::LayerRun* Animator::LayerAt(int layer, const char* call) const {
  if (layer >= 0 && layer < layerCount()) return &layers_[static_cast<size_t>(layer)];
  Log::Once(
      Cat("Animator.", call, ".layer.", layer),
      Cat("Animator::", call, ": no layer ", layer, " (the controller has ", layerCount(), "); ignored"));
  return nullptr;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // LayerAt hands out a const pointer, so here it serves as the range check and the write goes
  // through the index.
  if (LayerAt(layer, "SetLayerWeight"))
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  const LayerRun* run = LayerAt(layer, "GetLayerWeight");
  return run ? run->weight : 0.0f;
}

AnimatorStateInfo Animator::InfoOf(size_t layer, const Playing& playing) const {
  if (playing.state < 0) return {};
  const AnimatorStateDef& s = controller_->layers[layer].states[static_cast<size_t>(playing.state)];
  return {s.name, playing.time, s.length, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const LayerRun* run = LayerAt(layer, "GetCurrentAnimatorStateInfo");
  return run ? InfoOf(static_cast<size_t>(layer), run->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const LayerRun* run = LayerAt(layer, "GetNextAnimatorStateInfo");
  return run ? InfoOf(static_cast<size_t>(layer), run->next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  const LayerRun* run = LayerAt(layer, "IsInTransition");
  return run && run->next.state >= 0;
}

// [SECTION] Stepping

void Animator::Step(float deltaSeconds) {
  // With a zero delta no transition is tested either; with a positive delta and a speed of 0 they
  // still are.
  if (!controller_ || deltaSeconds <= 0) return;
  // Held for the pass: an event method that replaces the controller must not free the states
  // and events this pass is still reading.
  const std::shared_ptr<const AnimatorControllerDef> running = controller_;
  for (size_t l = 0; l < layers_.size(); ++l)
    if (!StepLayer(l, deltaSeconds * speed)) return;
}

// False when an event method destroyed the object or replaced the controller: the pass stops.
bool Animator::StepLayer(size_t layer, float deltaSeconds) {
  const AnimatorLayerDef& def = controller_->layers[layer];
  // Kept from before the advance, since TryTransitions needs both ends of this frame's window to
  // see an exit time being passed.
  const float previousTime = layers_[layer].current.time;
  if (!Advance(def, layers_[layer].current, deltaSeconds)) return false;
  LayerRun& run = layers_[layer];
  // Transitions are looked for only outside a blend, so a running one cannot be interrupted.
  if (run.next.state < 0) {
    TryTransitions(layer, previousTime);
    return true;
  }
  // The state being left has already advanced above, so both clips run and fire events during the
  // blend.
  if (!Advance(def, run.next, deltaSeconds)) return false;
  LayerRun& blending = layers_[layer];
  blending.blendElapsed += deltaSeconds;
  if (blending.blendElapsed >= blending.blendDuration) {
    // The entered state keeps the time it gathered while blending: after a 0.5 s blend, a 2 s clip
    // at speed 1 carries on from about 0.25.
    blending.current = blending.next;
    blending.next = {};
  }
  return true;
}

bool Animator::Advance(const AnimatorLayerDef& def, Playing& playing, float deltaSeconds) {
  const AnimatorStateDef& state = def.states[static_cast<size_t>(playing.state)];
  const float from = playing.time;
  // Written before the events fire, because an event method may clear the layers and leave this
  // reference dangling. Half a second at speed 2 on a 4 s clip adds 0.25. The value is not
  // wrapped, so its whole part counts finished passes.
  playing.time += deltaSeconds * state.speed / state.length;
  return FireEvents(state, from, playing.time);
}

bool Animator::FireEvents(const AnimatorStateDef& state, float from, float to) {
  // A clip that stands still or runs backwards fires nothing.
  if (state.events.empty() || to <= from) return true;
  const uint32_t generation = generation_;
  // Events are sorted by time at load, so passes go in order and each pass in clip order.
  const int first = static_cast<int>(std::max(0.0f, std::floor(from)));
  // A clip that does not loop has pass 0 alone, so the range is empty once from reaches 1. For a
  // loop going from 0.5 to 20.2, first is 0 and last is min(20, 7) = 7; the later passes are
  // dropped.
  const int last =
      state.loop ? std::min(static_cast<int>(std::floor(to)), first + kMaxPassesPerFrame - 1) : 0;
  for (int pass = first; pass <= last; ++pass) {
    for (const AnimationEventDef& event : state.events) {
      const float at = static_cast<float>(pass) + event.time / state.length;
      // The window includes from and excludes to, so an event on the border between two frames
      // does not fire twice.
      if (at < from || at >= to) continue;
      // CallEvent answers only whether the object lives on; a changed controller shows in the
      // generation.
      if (!CallEvent(event) || generation != generation_) return false;
    }
  }
  return true;
}

bool Animator::CallEvent(const AnimationEventDef& event) {
  const std::string controllerName = controller_->name;  // the method may replace the controller
  bool received = false;
  // The |= evaluates every call, so a behaviour that answers does not keep the event from the
  // others.
  for (Behaviour* b : gameObject()->GetComponents<Behaviour>())
    received |= b->CallMethod(event.function, event.intParameter);
  if (!received)
    Log::Once(Cat("Animator.event.", controllerName, ".", event.function),
              Cat("Animator: the event \"", event.function, "\" of \"", controllerName, "\" on \"", name(),
                  "\" has no receiver"));
  return !destroyPending();
}

// Begins at most one transition per step: the first that qualifies, in definition order within
// each pass.
void Animator::TryTransitions(size_t layer, float previousTime) {
  const AnimatorLayerDef& def = controller_->layers[layer];
  const Playing current = layers_[layer].current;
  const AnimatorStateDef& state = def.states[static_cast<size_t>(current.state)];
  // Any-state transitions come first; they never re-enter the state already playing, which
  // would restart it on every frame while their condition holds.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransitionDef& t : def.transitions) {
      const bool fromAny = t.fromIndex < 0;
      // Pass 0 keeps any-state transitions to another state, pass 1 those leaving the current
      // state; the any-state index of -1 never equals a playing state.
      if (pass == 0 ? (!fromAny || t.toIndex == current.state) : t.fromIndex != current.state) continue;
      if (t.hasExitTime) {
        // A loop with an exit time below 1 can leave in each pass, but only in the frame that
        // crosses the point; if the conditions fail there, it waits for the next pass. Otherwise
        // the time only has to be reached, and the way out stays open afterwards.
        const bool reached = state.loop && t.exitTime < 1
                                 ? FirstPassIn(t.exitTime, previousTime, current.time) >= 0
                                 : current.time >= t.exitTime;
        if (!reached) continue;
      }
      if (!ConditionsHold(t)) continue;
      Begin(layer, t);
      return;
    }
  }
}

bool Animator::ConditionsHold(const AnimatorTransitionDef& transition) const {
  // An empty list holds, which leaves the decision to the exit time alone.
  for (const AnimatorConditionDef& c : transition.conditions) {
    const Value& v = values_[static_cast<size_t>(c.parameterIndex)];
    const bool isInt =
        controller_->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Int;
    // Ints are compared as floats because thresholds are floats; the bool and trigger modes do not
    // use the number.
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::True: holds = v.b; break;
      case AnimatorConditionMode::False: holds = !v.b; break;
      case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
      case AnimatorConditionMode::Less: holds = number < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
      case AnimatorConditionMode::Trigger: holds = v.b; break;
    }
    if (!holds) return false;
  }
  return true;
}

// A trigger consumed by layer 0 is already clear when layer 1 tests it in the same step.
void Animator::Begin(size_t layer, const AnimatorTransitionDef& transition) {
  // A trigger is consumed by the transition it starts, so it starts exactly one.
  for (const AnimatorConditionDef& c : transition.conditions)
    if (c.mode == AnimatorConditionMode::Trigger) values_[static_cast<size_t>(c.parameterIndex)].b = false;
  LayerRun& run = layers_[layer];
  const Playing entered{transition.toIndex, 0};
  if (transition.duration <= 0) {
    run.current = entered;
    run.next = {};
    return;
  }
  run.next = entered;
  run.blendElapsed = 0;
  run.blendDuration = transition.duration;
}

}  // namespace gv
