#pragma once

#include <string>
#include <vector>

namespace gv {

// An animation controller as data: exactly what the loader produces from
// content/animators/<name>.json. Names are resolved to indices by the loader's check, so the
// animator never looks a name up while it runs.

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;  // also the default of a trigger (set or not)
  int defaultInt = 0;
  float defaultFloat = 0;
};

// How a condition tests its parameter: bools by "true"/"false", ints and floats by
// "greater"/"less" (strictly), ints also by "equals", triggers by "trigger" (set).
enum class AnimatorConditionMode { True, False, Greater, Less, Equals, Trigger };

struct AnimatorConditionDef {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::True;
  float threshold = 0;      // for greater, less and equals
  int parameterIndex = -1;  // resolved at load
};

// The name a transition's "from" takes to leave whatever state is playing.
inline constexpr const char* kAnyState = "any state";

struct AnimatorTransitionDef {
  std::string from;  // a state of the layer, or kAnyState
  std::string to;
  std::vector<AnimatorConditionDef> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state (0.9 = 90% of its clip)
  float duration = 0;  // blend into the next state, seconds of game time
  int fromIndex = -1;  // resolved at load; -1 for the any state
  int toIndex = -1;
};

// A method called by name on the behaviours of the animator's object when the clip passes `time`:
// the method taking an int gets `intParameter`, else the plain method of that name is called.
struct AnimationEventDef {
  float time = 0;  // seconds into the clip
  std::string function;
  int intParameter = 0;
};

struct AnimatorStateDef {
  std::string name;
  float length = 1;  // seconds of the clip at speed 1
  float speed = 1;   // multiplier of the clip
  bool loop = false;
  std::vector<AnimationEventDef> events;
};

struct AnimatorLayerDef {
  std::string name;
  float weight = 1;          // 0..1, the starting weight; SetLayerWeight changes it at run time
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> transitions;
  int defaultIndex = 0;  // resolved at load
};

struct AnimatorControllerDef {
  std::string name;  // the file's stem, for messages
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorLayerDef> layers;

  // The index of a parameter, or -1.
  int FindParameter(const std::string& parameterName) const;
};

}  // namespace gv
