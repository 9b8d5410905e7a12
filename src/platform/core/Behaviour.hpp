#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Component.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

// A component with the lifecycle callbacks; every game component derives from it.
//
// Callbacks, in this order (docs/architecture.md has the whole story):
//   Awake      once, when its object is first active in the hierarchy (also while disabled)
//   OnEnable   on every activation while enabled
//   Start      once, before its first Update, only while active and enabled
//   FixedUpdate per physics step; Update and LateUpdate per frame, while active and enabled
//   OnDisable  when it stops being active and enabled
//   OnDestroy  at the end of the frame of its Destroy, if Awake ran
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // [SECTION] Timed routines: stop when the object goes inactive or is destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRunning(RoutineId id) const;

  // [SECTION] Methods by name, and delayed calls of them on game time. Delayed calls survive
  // deactivation and die with the object; a delay of 0 waits one frame.
  void RegisterMethod(const std::string& name, std::function<void()> method);
  bool CallMethod(const std::string& name);
  // Methods that take one int (animation events carry one); defined in BehaviourIntMethods.cpp.
  // CallMethod(name, value) falls back to the plain method of that name when no int one exists.
  void RegisterMethod(const std::string& name, std::function<void(int)> method);
  bool CallMethod(const std::string& name, int value);
  void Invoke(const std::string& name, double delaySeconds);
  void InvokeRepeating(const std::string& name, double delaySeconds, double repeatSeconds);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that leaves a per-frame callback as it is here has nothing to do in it: the first call
  // says so, and the world stops calling it.
  virtual void FixedUpdate() { emptyPhases_ |= kEmptyFixedUpdate; }
  virtual void Update() { emptyPhases_ |= kEmptyUpdate; }
  virtual void LateUpdate() { emptyPhases_ |= kEmptyLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  enum : uint8_t { kEmptyFixedUpdate = 1, kEmptyUpdate = 2, kEmptyLateUpdate = 4 };
  uint8_t emptyPhases_ = 0;
  uint32_t registeredAt_ = 0;  // its place in the world's update order
  std::unordered_map<std::string, std::function<void()>> methods_;
  std::unordered_map<std::string, std::function<void(int)>> intMethods_;
};

}  // namespace gv
