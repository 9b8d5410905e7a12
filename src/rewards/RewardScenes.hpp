#pragma once

namespace gv {

class LevelsOnBar;
class ObjectIndex;
class RewardsLevel;
struct RewardBarsDef;
struct UiNode;

// Builds the result screen's reward parts (the level progress bar and the multiplier bar) into the
// controller scene's authored UI, each wired to the controller.
namespace RewardScenes {
// From the given content (content/rewards/reward_bars.json and the controller's layout): `layout`
// is the tree `ui` was built from (the templates are read there). Returns the level progress bar,
// which the controller shows on a victory.
LevelsOnBar* Build(RewardsLevel& controller, const ObjectIndex& ui, const RewardBarsDef& bars, const UiNode& layout);
}  // namespace RewardScenes

}  // namespace gv
