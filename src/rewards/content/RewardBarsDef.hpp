#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/LevelIconsDataGameplayVictoryBar.hpp"

namespace gv {

// content/rewards/reward_bars.json: what the result screen's two bars are made of.
struct RewardBarsDef {
  // Which of the two multiplier bars the result screen carries.
  enum class MultiplierKind { SmoothMultiplierArrow, MultiplierBar };

  // The icon data of the seven missions, indexed by the progress bar's mission.
  std::vector<std::shared_ptr<const LevelIconsDataGameplayVictoryBar>> missions;
  MultiplierKind multiplierImplementation = MultiplierKind::SmoothMultiplierArrow;
  // The field views of the multiplier bar, left to right: names of objects under
  // MultiplierBarObj in the controller's UI layout.
  std::vector<std::string> multiplierFields;
};

}  // namespace gv
