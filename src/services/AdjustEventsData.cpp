#include "services/AdjustEventsData.hpp"

namespace gv {

nlohmann::ordered_json AdjustEventsData::ToJson() const {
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
