#pragma once

#include <array>
#include <span>

#include "platform/content/ObjectReader.hpp"
#include "rewards/RewardType.hpp"

namespace gv {

// The reward types by the names content writes them with (RewardTypeName), for the readers of the
// loot boxes and of the reward calendar.
inline std::span<const EnumName<RewardType>> RewardTypeNames() {
  static constexpr std::array<EnumName<RewardType>, 5> kNames{{
      {RewardTypeName(RewardType::Cash), RewardType::Cash},
      {RewardTypeName(RewardType::Weapon), RewardType::Weapon},
      {RewardTypeName(RewardType::Grenade), RewardType::Grenade},
      {RewardTypeName(RewardType::Gold), RewardType::Gold},
      {RewardTypeName(RewardType::Medkit), RewardType::Medkit},
  }};
  return kNames;
}

}  // namespace gv
