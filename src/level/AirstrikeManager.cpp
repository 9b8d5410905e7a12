#include "level/AirstrikeManager.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void AirstrikeManager::UpdatePCSource(Transform* enemyTransform) {
  newSource = enemyTransform;
  Log::Once("AirstrikeManager.UpdatePCSource",
            "AirstrikeManager.UpdatePCSource: the source is kept; the target marker is not built yet");
}

}  // namespace gv
