#include "enemies/EnemyTauntManager.hpp"

#include "platform/core/Log.hpp"

namespace gv {

bool EnemyTauntManager::TryPlayTaunt(std::function<void()>) {
  Log::Once("EnemyTauntManager.TryPlayTaunt", "EnemyTauntManager.TryPlayTaunt: enemy taunts are not built yet");
  return false;
}

}  // namespace gv
