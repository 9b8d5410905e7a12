/*
 * Turns controller JSON into an AnimatorControllerDef in two stages. Fill and the Read functions
 * copy keys into the structs within fixed ranges. Check then works on the whole definition, where
 * a name can be matched with its declaration elsewhere, and writes the indices the animator runs
 * on. Problems go to the content context with a JSON pointer, and checking carries on past them.
 * Both load functions pass the same two callbacks, so a file and a text obey the same rules.
 */
#include "platform/anim/AnimatorControllerLoader.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "platform/content/Content.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxName = 64;
constexpr CountRange kMany{0, 256};
constexpr FloatRange kSeconds{0, 3600};
constexpr FloatRange kAnyFloat{-1e9, 1e9};

constexpr std::array<EnumName<AnimatorParameterType>, 4> kTypes{{
    {"bool", AnimatorParameterType::Bool},
    {"int", AnimatorParameterType::Int},
    {"float", AnimatorParameterType::Float},
    {"trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<EnumName<AnimatorConditionMode>, 6> kModes{{
    {"true", AnimatorConditionMode::True},
    {"false", AnimatorConditionMode::False},
    {"greater", AnimatorConditionMode::Greater},
    {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},
    {"trigger", AnimatorConditionMode::Trigger},
}};

void ReadParameter(ObjectReader& r, AnimatorParameterDef& p) {
  r.Text("name", p.name, kMaxName, Need::Required);
  // Read before the default, because the switch below picks the default's reader by it: an int
  // parameter fills defaultInt and leaves the other two alone.
  r.Enum("type", p.type, std::span<const EnumName<AnimatorParameterType>>(kTypes), Need::Required);
  // The default's JSON type follows the parameter's type.
  switch (p.type) {
    case AnimatorParameterType::Bool:
    // A trigger whose default is true starts out set and can start a transition without
    // SetTrigger.
    case AnimatorParameterType::Trigger: r.Bool("default", p.defaultBool); break;
    case AnimatorParameterType::Int: r.Int("default", p.defaultInt, {-1000000, 1000000}); break;
    case AnimatorParameterType::Float: r.Float("default", p.defaultFloat, kAnyFloat); break;
  }
}

void ReadCondition(ObjectReader& r, AnimatorConditionDef& c) {
  r.Text("parameter", c.parameter, kMaxName, Need::Required);
  r.Enum("mode", c.mode, std::span<const EnumName<AnimatorConditionMode>>(kModes), Need::Required);
  // Not required in any mode, since bools and triggers are tested without it.
  r.Float("threshold", c.threshold, kAnyFloat);
}

void ReadTransition(ObjectReader& r, AnimatorTransitionDef& t) {
  r.Text("from", t.from, kMaxName, Need::Required);
  r.Text("to", t.to, kMaxName, Need::Required);
  r.Objects("conditions", t.conditions, kMany, ReadCondition);
  r.Bool("hasExitTime", t.hasExitTime);
  // Counted in passes of the clip, hence the range above 1: 2.5 lets a looping state leave halfway
  // through its third pass.
  r.Float("exitTime", t.exitTime, {0, 100});
  r.Float("duration", t.duration, kSeconds);
}

void ReadEvent(ObjectReader& r, AnimationEventDef& e) {
  r.Float("time", e.time, kSeconds, Need::Required);
  r.Text("function", e.function, kMaxName, Need::Required);
  r.Int("intParameter", e.intParameter, {-1000000, 1000000});
}

void ReadState(ObjectReader& r, AnimatorStateDef& s) {
  r.Text("name", s.name, kMaxName, Need::Required);
  // The lower bound keeps the length above zero, since the animator divides by it for normalised
  // time and event positions.
  r.Float("length", s.length, {0.001, 3600}, Need::Required);
  // A negative speed is accepted; a clip whose time runs backwards fires no events.
  r.Float("speed", s.speed, {-100, 100});
  r.Bool("loop", s.loop);
  r.Objects("events", s.events, kMany, ReadEvent);
}

void ReadLayer(ObjectReader& r, AnimatorLayerDef& l) {
  r.Text("name", l.name, kMaxName, Need::Required);
  r.Float("weight", l.weight, {0, 1});
  r.Text("defaultState", l.defaultState, kMaxName);
  // At least one state is required, so the default index of 0 has something to point at.
  r.Objects("states", l.states, {1, 256}, ReadState, Need::Required);
  r.Objects("transitions", l.transitions, {0, 1024}, ReadTransition);
}

// Answers the first match; CheckLayer reports duplicate names, so in an accepted layer it is the
// only one.
int FindState(const AnimatorLayerDef& layer, const std::string& name) {
  for (size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Whether a condition's mode can test a parameter of this type.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  switch (mode) {
    case M::True:
    // Triggers are left out although the animator keeps them in the same bool: only the trigger
    // mode clears the value when a transition begins, so a trigger tested by "true" would stay
    // set.
    case M::False: return type == T::Bool;
    case M::Greater:
    case M::Less: return type == T::Int || type == T::Float;
    case M::Equals: return type == T::Int;  // floats are never compared for equality
    case M::Trigger: return type == T::Trigger;
  }
  return false;
}

void CheckConditions(AnimatorControllerDef& def, AnimatorTransitionDef& t, const std::string& at,
                     ContentContext& context) {
  for (size_t c = 0; c < t.conditions.size(); ++c) {
    AnimatorConditionDef& cond = t.conditions[c];
    // Names the exact spot, such as /layers/0/transitions/2/conditions/1 for the second condition
    // of the third transition.
    const std::string place = PointerToIndex(PointerToKey(at, "conditions"), c);
    cond.parameterIndex = def.FindParameter(cond.parameter);
    // The failed search is handled first, because the mode test uses the index to reach into the
    // parameters.
    if (cond.parameterIndex < 0) {
      context.Report(PointerToKey(place, "parameter"), Cat("no parameter named \"", cond.parameter, "\""));
    } else if (!ModeFits(cond.mode, def.parameters[static_cast<size_t>(cond.parameterIndex)].type)) {
      context.Report(PointerToKey(place, "mode"), Cat("this mode cannot test \"", cond.parameter, "\""));
    }
  }
}

void CheckTransition(AnimatorControllerDef& def, AnimatorLayerDef& layer, AnimatorTransitionDef& t,
                     const std::string& at, ContentContext& context) {
  // An index of -1 stands for both the any state and a failed search, so the test below looks at
  // the name as well.
  t.fromIndex = t.from == kAnyState ? -1 : FindState(layer, t.from);
  if (t.from != kAnyState && t.fromIndex < 0)
    context.Report(PointerToKey(at, "from"), Cat("no state named \"", t.from, "\" in this layer"));
  // The any state is no target: CheckLayer reserves its name, so no state of an accepted layer
  // carries it.
  t.toIndex = FindState(layer, t.to);
  if (t.toIndex < 0)
    context.Report(PointerToKey(at, "to"), Cat("no state named \"", t.to, "\" in this layer"));
  // Without either it would be taken on every frame, forever.
  if (t.conditions.empty() && !t.hasExitTime)
    context.Report(at, "a transition needs a condition or an exit time");
  CheckConditions(def, t, at, context);
}

void CheckLayer(AnimatorControllerDef& def, AnimatorLayerDef& layer, const std::string& at,
                ContentContext& context) {
  // Names are unique within a layer only, as transitions search their own layer; two layers may
  // each have an "idle".
  std::set<std::string> names;
  for (size_t s = 0; s < layer.states.size(); ++s) {
    AnimatorStateDef& state = layer.states[s];
    const std::string place = PointerToIndex(PointerToKey(at, "states"), s);
    if (!names.insert(state.name).second || state.name == kAnyState)
      context.Report(PointerToKey(place, "name"), Cat("the state name \"", state.name, "\" is taken"));
    // Runs before the sort, so the index in the message is the event's place in the file.
    for (size_t e = 0; e < state.events.size(); ++e)
      if (state.events[e].time > state.length)
        context.Report(PointerToKey(PointerToIndex(PointerToKey(place, "events"), e), "time"),
                       "an event must lie within the clip's length");
    // The animator fires the events of one pass in this order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
  }
  if (!layer.defaultState.empty()) {
    layer.defaultIndex = FindState(layer, layer.defaultState);
    if (layer.defaultIndex < 0) {
      context.Report(PointerToKey(at, "defaultState"), Cat("no state named \"", layer.defaultState, "\""));
      // Puts a valid index back in place of the -1 from the failed search.
      layer.defaultIndex = 0;
    }
  }
  for (size_t t = 0; t < layer.transitions.size(); ++t)
    CheckTransition(def, layer, layer.transitions[t], PointerToIndex(PointerToKey(at, "transitions"), t),
                    context);
}

void Check(AnimatorControllerDef& def, ContentContext& context) {
  // A second parameter of the same name could not be reached, since FindParameter stops at the
  // first match.
  std::set<std::string> names;
  for (size_t p = 0; p < def.parameters.size(); ++p)
    if (!names.insert(def.parameters[p].name).second)
      context.Report(PointerToKey(PointerToIndex("/parameters", p), "name"),
                     Cat("the parameter name \"", def.parameters[p].name, "\" is taken"));
  for (size_t l = 0; l < def.layers.size(); ++l)
    CheckLayer(def, def.layers[l], PointerToIndex("/layers", l), context);
}

void Fill(ObjectReader& root, AnimatorControllerDef& def) {
  root.Objects("parameters", def.parameters, kMany, ReadParameter);
  // Parameters may be absent, as transitions can run on exit times alone, but a layer is required.
  root.Objects("layers", def.layers, {1, 32}, ReadLayer, Need::Required);
}

}  // namespace

// A linear search, made at load and by the animator's Set and Get calls; conditions use the index
// stored at load instead.
int AnimatorControllerDef::FindParameter(const std::string& parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

ContentResult<AnimatorControllerDef> AnimatorControllerLoader::LoadFile(const std::filesystem::path& path) {
  auto result = LoadContentFile<AnimatorControllerDef>(path, kVersion, Fill, Check);
  // The name comes from the path and not from the JSON: hero.json gives "hero". It is set only
  // after the checks have run, so they cannot use it.
  if (result.value) result.value->name = path.stem().string();
  return result;
}

ContentResult<AnimatorControllerDef> AnimatorControllerLoader::LoadText(std::string_view text,
                                                                        const std::string& file) {
  auto result = LoadContentText<AnimatorControllerDef>(text, file, kVersion, Fill, Check);
  if (result.value) result.value->name = std::filesystem::path(file).stem().string();
  return result;
}

}  // namespace gv
