#include "app/Scenes.hpp"

#include "platform/core/Scene.hpp"

namespace gv {

void Scenes::RegisterAll() {
  SceneManager::Register(kBoot, [] {});
}

const char* Scenes::First() { return kBoot; }

}  // namespace gv
