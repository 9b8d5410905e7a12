/*
 * Builds and serialises the flat text record that attribution events carry. The factories start
 * from a default record and fill only the fields of their own event, while ToJson writes the whole
 * record, filled or not.
 */
#include "services/AdjustEventsData.hpp"

namespace gv {

// CashEarned(3, 250, "Free", type) gives levelNumber "3", asset "Cash" and asset_amount "250";
// eventName and the totals stay empty.
AdjustEventsData AdjustEventsData::CashEarned(int level, int amount, const std::string& source,
                                              const std::string& type) {
  AdjustEventsData r;
  r.levelNumber = std::to_string(level);
  r.asset = "Cash";
  r.asset_amount = std::to_string(amount);
  r.asset_source = source;
  r.asset_type = type;
  return r;
}

AdjustEventsData AdjustEventsData::Balance(int level, int gold, int cash) {
  AdjustEventsData r;
  r.levelNumber = std::to_string(level);
  r.totalgold = std::to_string(gold);
  r.totalcash = std::to_string(cash);
  return r;
}

nlohmann::ordered_json AdjustEventsData::ToJson() const {
  // The braces become a JSON object because every entry is a pair that starts with a string.
  // ordered_json keeps this order, so moving a line changes the output. An unset adFormat still
  // appears as "Banner", even in a record that concerns no ad.
  return {
      {"eventName", eventName},
      {"levelNumber", levelNumber},
      {"placement", placement},
      {"adUnitName", adUnitName},
      {"adPlatform", adPlatform},
      {"adSource", adSource},
      {"adFormat", std::string(EnumName(adFormat))},
      {"failCode", failCode},
      {"adRevenue", adRevenue},
      {"levelPlaytime", levelPlaytime},
      {"current_cover", current_cover},
      {"interstitalCount", interstitalCount},
      {"rewardedCount", rewardedCount},
      {"killCount", killCount},
      {"checkpoint_id", checkpoint_id},
      {"health_used", health_used},
      {"airstrike_used", airstrike_used},
      {"grenade_used", grenade_used},
      {"rwd_watched_for_health", rwd_watched_for_health},
      {"rwd_watched_for_airstrike", rwd_watched_for_airstrike},
      {"rwd_watched_for_grenade", rwd_watched_for_grenade},
      {"rwd_multiplier_used", rwd_multiplier_used},
      {"revive_count", revive_count},
      {"mission_complete_weapon_name", mission_complete_weapon_name},
      {"totalgold", totalgold},
      {"totalcash", totalcash},
      {"asset", asset},
      {"asset_amount", asset_amount},
      {"asset_source", asset_source},
      {"asset_type", asset_type},
      {"asset_item", asset_item},
  };
}

}  // namespace gv
