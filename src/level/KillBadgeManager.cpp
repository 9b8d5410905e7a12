#include "level/KillBadgeManager.hpp"

namespace gv {

void KillBadgeManager::Start() {}
void KillBadgeManager::ShowKillBadge(bool) {}
void KillBadgeManager::ShowRandomKillMessage(bool) {}
Routine KillBadgeManager::DisplayBadge(bool) { co_return; }

}  // namespace gv
