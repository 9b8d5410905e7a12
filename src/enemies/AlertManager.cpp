/*
 * Instance follows the newest manager; destroying an older one leaves it.
 */
#include "enemies/AlertManager.hpp"

namespace gv {

void AlertManager::Awake() { Instance = this; }

void AlertManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

}  // namespace gv
