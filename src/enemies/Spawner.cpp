#include "enemies/Spawner.hpp"

namespace gv {

void Spawner::SpawnText(Transform*) {}

}  // namespace gv
