#include "rewards/RewardScenes.hpp"

#include "level/GameplayHandler.hpp"
#include "platform/core/GameObject.hpp"
#include "rewards/LevelsOnBar.hpp"

namespace gv {

void RewardScenes::Build(GameplayHandler& controller, const ObjectIndex&) {
  GameObject* bar = GameObject::Create("LevelsOnBar");
  controller.levelsOnBar = bar->AddComponent<LevelsOnBar>();
}

}  // namespace gv
