/*
 * Switches a behaviour on and off, and runs its timed work and its methods by name. The enabled
 * flag and the method table are its own state, while routines and delayed calls are handed to the
 * current World under this behaviour's id(). StopAllCoroutines and both forms of CancelInvoke pass
 * the same id to find that work again.
 */
#include "platform/core/Behaviour.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace gv {

void Behaviour::SetEnabled(bool enabled) {
  // Setting the value it already has ends here, so the world is told of real changes only.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::current().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
  // A routine cannot run on an inactive object, as on the engines the game was designed for.
  if (!gameObject()->activeInHierarchy() || destroyPending()) return {};
  return World::current().routines().Start(id(), std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId routine) { World::current().routines().Stop(routine); }
void Behaviour::StopAllCoroutines() { World::current().routines().StopAll(id()); }
bool Behaviour::IsRunning(RoutineId routine) const { return World::current().routines().IsRunning(routine); }

void Behaviour::RegisterMethod(const std::string& name, std::function<void()> method) {
  // Registering a name a second time replaces the earlier method.
  methods_[name] = std::move(method);
}

bool Behaviour::CallMethod(const std::string& name) {
  auto it = methods_.find(name);
  // An unknown name is no error here: the caller learns of it from the false result.
  if (it == methods_.end()) return false;
  // A copy: the method may register or replace methods.
  auto method = it->second;
  method();
  return true;
}

void Behaviour::Invoke(const std::string& name, double delaySeconds) {
  // The last argument is the repeat interval; 0 marks a call that does not repeat.
  World::current().delayedCalls().Add(id(), name, delaySeconds, 0);
}

void Behaviour::InvokeRepeating(const std::string& name, double delaySeconds, double repeatSeconds) {
  World::current().delayedCalls().Add(id(), name, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke(const std::string& name) { World::current().delayedCalls().Cancel(id(), name); }
void Behaviour::CancelInvoke() { World::current().delayedCalls().CancelAll(id()); }
bool Behaviour::IsInvoking(const std::string& name) const {
  return World::current().delayedCalls().IsPending(id(), name);
}

}  // namespace gv
