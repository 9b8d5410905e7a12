#pragma once

namespace gv {

class GameplayHandler;
class ObjectIndex;

// Builds the result screen's reward parts (the level progress bar and the multiplier bar) into the
// controller scene's authored UI and hands them to the controller.
namespace RewardScenes {
void Build(GameplayHandler& controller, const ObjectIndex& ui);
}  // namespace RewardScenes

}  // namespace gv
