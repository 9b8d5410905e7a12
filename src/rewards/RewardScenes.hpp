#pragma once

namespace gv {

class GameplayHandler;
class ObjectIndex;
struct RewardBarsDef;
struct UiNode;

// Builds the result screen's reward parts (the level progress bar and the multiplier bar) into the
// controller scene's authored UI and hands them to the controller.
namespace RewardScenes {
// From the loaded game content (content/rewards/reward_bars.json and the controller's layout).
void Build(GameplayHandler& controller, const ObjectIndex& ui);
// From the given content: `layout` is the tree `ui` was built from (the templates are read there).
void Build(GameplayHandler& controller, const ObjectIndex& ui, const RewardBarsDef& bars, const UiNode& layout);
}  // namespace RewardScenes

}  // namespace gv
