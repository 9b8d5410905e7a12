#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/AnalyticsTypes.hpp"

namespace gv {

// The record an attribution event is filled from, copied by value. Every field is text (numbers
// as their decimal text) except `adFormat`; a field the sender does not fill stays empty.
struct AdjustEventsData {
  std::string eventName;
  std::string levelNumber;  // the stored global level
  // Ad context
  std::string placement;
  std::string adUnitName;
  std::string adPlatform;
  std::string adSource;
  AdFormat adFormat = AdFormat::Banner;
  std::string failCode;
  std::string adRevenue;
  // Level statistics
  std::string levelPlaytime;  // whole seconds
  std::string current_cover;
  std::string interstitalCount;
  std::string rewardedCount;
  std::string killCount;
  std::string checkpoint_id;
  // Boosters used in the level
  std::string health_used;
  std::string airstrike_used;
  std::string grenade_used;
  // Rewarded ads watched in the level
  std::string rwd_watched_for_health;
  std::string rwd_watched_for_airstrike;
  std::string rwd_watched_for_grenade;
  std::string rwd_multiplier_used;
  std::string revive_count;
  // Mission and balance
  std::string mission_complete_weapon_name;
  std::string totalgold;
  std::string totalcash;
  // Currency flow
  std::string asset;
  std::string asset_amount;
  std::string asset_source;
  std::string asset_type;
  std::string asset_item;

  // Every field in the order above, `adFormat` by name: the shape of the record in the trace and
  // in analytics.jsonl.
  nlohmann::ordered_json ToJson() const;

  // The records of the cash flow: `amount` of cash earned at `level` from `source` ("Free" or
  // "Rewarded"), and the balances after it.
  static AdjustEventsData CashEarned(int level, int amount, const std::string& source, const std::string& type);
  static AdjustEventsData Balance(int level, int gold, int cash);
};

}  // namespace gv
