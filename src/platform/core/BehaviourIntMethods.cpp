#include "platform/core/Behaviour.hpp"

namespace gv {

void Behaviour::RegisterMethod(const std::string& name, std::function<void(int)> method) {
  intMethods_[name] = std::move(method);
}

bool Behaviour::CallMethod(const std::string& name, int value) {
  auto it = intMethods_.find(name);
  if (it == intMethods_.end()) return CallMethod(name);
  // A copy: the method may register or replace methods.
  auto method = it->second;
  method(value);
  return true;
}

}  // namespace gv
