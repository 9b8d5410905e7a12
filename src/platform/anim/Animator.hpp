#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorControllerDef.hpp"
#include "platform/core/Behaviour.hpp"

namespace gv {

// What GetCurrentAnimatorStateInfo reports of a layer's state.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // passes of the clip: 2.25 is a quarter into the third loop
  float length = 0;          // seconds of the clip at speed 1
  bool loop = false;
};

// Runs an animation controller on its object: parameters, layers, states, transitions and events.
// The AnimatorSystem module steps every enabled animator on game time after Update (so parameters
// set in Update count in the same frame). Events call a method registered by name
// (Behaviour::RegisterMethod) on every behaviour of the same object, once each time the clip's
// time passes theirs, looping clips included.
class Animator final : public Behaviour {
 public:
  float speed = 1;  // multiplier of every layer's playback
  // Whether the clips may move the object. Clips carry no root motion yet, so nothing reads it;
  // game code that hands the body to itself switches it off all the same.
  bool applyRootMotion = true;

  void SetController(std::shared_ptr<const AnimatorControllerDef> controller);
  const AnimatorControllerDef* controller() const { return controller_.get(); }

  // [SECTION] Parameters. A name the controller lacks, or of another type, is logged once and
  // changes nothing; a getter then answers the type's zero.
  void SetBool(const std::string& name, bool value);
  void SetInt(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name) const;
  int GetInt(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  // [SECTION] Layers. An index out of range is logged once and answers defaults.
  int layerCount() const { return static_cast<int>(layers_.size()); }
  void SetLayerWeight(int layer, float weight);  // clamped to 0..1
  float GetLayerWeight(int layer) const;
  // The state a layer plays; during a transition still the state it leaves.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a transition enters (empty name when none).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Advances every layer by `deltaSeconds` of game time; the module calls it once a frame.
  void Step(float deltaSeconds);

 protected:
  void Awake() override;

 private:
  struct Value {
    bool b = false;
    int i = 0;
    float f = 0;
  };
  struct Playing {
    int state = -1;
    float time = 0;  // normalised
  };
  struct LayerRun {
    float weight = 1;
    Playing current;
    Playing next;            // state -1 when no transition runs
    float blendElapsed = 0;  // seconds
    float blendDuration = 0;
  };

  const AnimatorParameterDef* Parameter(const std::string& name, AnimatorParameterType type,
                                        const char* call) const;
  Value* ValueOf(const std::string& name, AnimatorParameterType type, const char* call);
  const LayerRun* LayerAt(int layer, const char* call) const;
  void Reset();
  bool StepLayer(size_t layer, float deltaSeconds);
  bool Advance(const AnimatorLayerDef& def, Playing& playing, float deltaSeconds);
  bool FireEvents(const AnimatorStateDef& state, float from, float to);
  bool CallEvent(const AnimationEventDef& event);
  void TryTransitions(size_t layer, float previousTime);
  bool ConditionsHold(const AnimatorTransitionDef& transition) const;
  void Begin(size_t layer, const AnimatorTransitionDef& transition);
  AnimatorStateInfo InfoOf(size_t layer, const Playing& playing) const;

  std::shared_ptr<const AnimatorControllerDef> controller_;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  uint32_t generation_ = 0;  // moves on with every controller change, so a pass can tell
};

}  // namespace gv
