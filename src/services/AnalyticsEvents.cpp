/*
 * Builds analytics events as plain values and sends nothing: each builder returns a backend, a
 * name and JSON parameters for its caller to deliver. Event makes the simple ones, and
 * MakeAttribution adds a log name that LogBlock later prints with the parameters. The two revenue
 * builders combine these for one paid impression, returning the attribution events first and the
 * cloud events after them when the cloud is ready. They also append the attribution to the
 * caller's list for logging. No state is kept here; the A/B test name is read from GlobalConstant
 * at each use.
 */
#include "services/AnalyticsEvents.hpp"

#include <charconv>

#include "progress/GlobalConstant.hpp"

namespace gv {
namespace {

using json = nlohmann::ordered_json;
using Params = std::vector<std::pair<std::string, std::string>>;

// The same family has its own name prefix per backend: the screen text "Main" becomes SCREEN_Main
// in the cloud and GD_SCREEN_Main in game analytics.
struct Prefixes {
  const char* cloud;
  const char* gameAnalytics;
};

// A value outside the enumeration falls through to empty prefixes, so the event is named by its
// bare text.
Prefixes PrefixesOf(AnalyticsEvents::Family family) {
  switch (family) {
    case AnalyticsEvents::Family::Video: return {"ADS_REWARDED_", "ADS_REWARDED_"};
    case AnalyticsEvents::Family::Interstitial: return {"ADS_INTER_", "ADS_INTER_"};
    case AnalyticsEvents::Family::Screen: return {"SCREEN_", "GD_SCREEN_"};
    case AnalyticsEvents::Family::Button: return {"BTN_", "GD_BTN_"};
    case AnalyticsEvents::Family::Other: return {"Other_", "GD_Other_"};
  }
  return {"", ""};
}

// The default is an empty object, not JSON null, so an event without parameters still holds an
// object.
AnalyticsEvent Event(std::string_view backend, std::string name, json params = json::object()) {
  return {std::string(backend), std::move(name), std::move(params)};
}

// An attribution event: "adjust_event_name" and then `params`, in order, all as texts.
AnalyticsEvents::Attribution MakeAttribution(std::string logName, const std::string& eventName, const Params& params) {
  // The ordered JSON type keeps keys as inserted, which is what makes the name come first and
  // LogBlock print in sending order. A key repeated in `params` would overwrite the earlier value,
  // so keys must be unique.
  json values = json::object();
  values["adjust_event_name"] = eventName;
  for (const auto& [key, value] : params) values[key] = value;
  return {std::move(logName), Event(AnalyticsEvents::kAttribution, eventName, std::move(values))};
}

// Used for both the attribution parameters and the cloud event names, so the two agree on which
// formats have a placement.
bool CarriesPlacement(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::Rewarded; }

// The cloud's per-format revenue event prefix; none for the medium rectangle, native and
// collapsible banners.
const char* PaidLevelPrefix(AdFormat format) {
  // Null tells AddCloudRevenue to leave the per-format event out; a new format gets none until it
  // is listed here.
  switch (format) {
    case AdFormat::Interstitial: return "Paid_Inter_Lvl";
    case AdFormat::Rewarded: return "Paid_Rew_Lvl";
    case AdFormat::Banner: return "Paid_Banner_Lvl";
    case AdFormat::AppOpen: return "Paid_AppOpen_Lvl";
    default: return nullptr;
  }
}

// The cloud events of a paid impression, after the attribution ones.
void AddCloudRevenue(std::vector<AnalyticsEvent>& events, const json& params, AdFormat format,
                     const std::string& placement, int32_t level) {
  // An interstitial at level 7 with placement "Pause" adds ad_impression, paid_ad_impression,
  // Paid_Pause, Paid_Inter_Lvl7 and Paid_Lvl7. A banner has no placement event and adds four; a
  // format without a prefix adds three. Only the first two carry parameters.
  const std::string levelText = std::to_string(level);
  events.push_back(Event(AnalyticsEvents::kCloud, "ad_impression", params));
  events.push_back(Event(AnalyticsEvents::kCloud, "paid_ad_impression", params));
  if (CarriesPlacement(format)) events.push_back(Event(AnalyticsEvents::kCloud, "Paid_" + placement));
  if (const char* prefix = PaidLevelPrefix(format))
    events.push_back(Event(AnalyticsEvents::kCloud, prefix + levelText));
  events.push_back(Event(AnalyticsEvents::kCloud, "Paid_Lvl" + levelText));
}

// Gives the shortest text that reads back to the same value, independent of the locale. The
// argument's type matters: 0.1f gives "0.1", but the same float widened to double gives
// "0.10000000149011612".
template <class Number>
std::string ShortestText(Number value) {
  char text[64];
  // The buffer is ample for the shortest form of a float or double. to_chars writes no terminator,
  // so the string is built up to result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

AnalyticsEvent AnalyticsEvents::CloudDesign(Family family, const std::string& text) {
  return Event(kCloud, PrefixesOf(family).cloud + text);
}

AnalyticsEvent AnalyticsEvents::GameAnalyticsDesign(Family family, const std::string& text) {
  return Event(kGameAnalytics, PrefixesOf(family).gameAnalytics + text);
}

// An unknown id gives an empty text, so the events built on it are named by the level alone: id 9
// at level 12 becomes "12".
std::string AnalyticsEvents::ProgressionText(int32_t id) {
  switch (id) {
    case 1: return "GD_LVL_Start";
    case 2: return "GD_LVL_Complete";
    case 3: return "GD_LVL_Fail";
    case 4: return "GD_LVL_Skip";
    case 5: return "GD_LVL_Retry";
    default: return "";
  }
}

// Id 2 at level 12 gives GD_LVL_Complete12; the cloud uses the same GD_ names as game analytics
// here, unlike in the design events.
AnalyticsEvent AnalyticsEvents::CloudProgression(int32_t id, int32_t level) {
  return Event(kCloud, ProgressionText(id) + std::to_string(level));
}

AnalyticsEvent AnalyticsEvents::GameAnalyticsDesignProgression(int32_t id, int32_t level) {
  return Event(kGameAnalytics, ProgressionText(id) + std::to_string(level));
}

// Here the name is only the level, and the id travels as a numeric parameter instead of becoming
// part of the name.
AnalyticsEvent AnalyticsEvents::GameAnalyticsProgression(int32_t id, int32_t level) {
  return Event(kGameAnalytics, std::to_string(level), json{{"progression_status", id}});
}

std::string AnalyticsEvents::AbTest() {
  // The text "NULL" marks that no test is running. The AB_test key is then still sent, with an
  // empty value.
  return GlobalConstant::ABTestName == "NULL" ? std::string() : GlobalConstant::ABTestName;
}

// Only LevelStart gives the short start event. Every other type is reported as level_finished,
// with status "Success" for LevelComplete and "fail" for the rest.
AnalyticsEvents::Attribution AnalyticsEvents::LevelProgress(ProgressionType type, const AdjustEventsData& d) {
  if (type == ProgressionType::LevelStart)
    return MakeAttribution("Adjust_LevelStartEvent", "level_started", {{"level", d.levelNumber}, {"AB_test", AbTest()}});
  // The keys are what the receiver sees, and several differ from their fields, such as
  // multiplier_count from rwd_multiplier_used. Renaming a field must leave its key alone.
  return MakeAttribution("Adjust_LevelCompleteEvent", "level_finished",
                     {
                         {"level", d.levelNumber},
                         {"level_play_time", d.levelPlaytime},
                         {"kill_count", d.killCount},
                         {"rewarded_count", d.rewardedCount},
                         {"interstitial_count", d.interstitalCount},
                         {"used_booster_health", d.health_used},
                         {"used_booster_airstrike", d.airstrike_used},
                         {"used_booster_grenade", d.grenade_used},
                         {"mission_completed_weapon", d.mission_complete_weapon_name},
                         {"multiplier_count", d.rwd_multiplier_used},
                         {"ingame_rewarded_health_count", d.rwd_watched_for_health},
                         {"ingame_rewarded_airstrike_count", d.rwd_watched_for_airstrike},
                         {"ingame_rewarded_grenade_count", d.rwd_watched_for_grenade},
                         {"revive_count", d.revive_count},
                         {"mission_completed_cash", d.totalcash},
                         {"mission_completed_gold", d.totalgold},
                         {"level_status", type == ProgressionType::LevelComplete ? "Success" : "fail"},
                         {"AB_test", AbTest()},
                     });
}

// The placement is sent for every format here, unlike in AdImpression. For the mediation network
// the fail code is the last load failure AdsManager noted, or "Loading" if there was none.
AnalyticsEvents::Attribution AnalyticsEvents::AdFail(const AdjustEventsData& d) {
  return MakeAttribution("Adjust_AdFailEvent", "ad_call",
                     {{"level", d.levelNumber},
                      {"status", "fail"},
                      {"fail_code", d.failCode},
                      {"ad_platform", d.adPlatform},
                      {"ad_format", std::string(EnumName(d.adFormat))},
                      {"ad_unit_name", d.adUnitName},
                      {"ad_placement", d.placement},
                      {"AB_test", AbTest()}});
}

AnalyticsEvents::Attribution AnalyticsEvents::AdImpression(const AdjustEventsData& d) {
  Params params{{"level", d.levelNumber},
                {"ad_platform", d.adPlatform},
                {"ad_source", d.adSource},
                {"ad_format", std::string(EnumName(d.adFormat))},
                {"ad_revenue", d.adRevenue},
                {"AB_test", AbTest()}};
  // Appended last, so the placement follows AB_test; for other formats the key is absent rather
  // than empty.
  if (CarriesPlacement(d.adFormat)) params.emplace_back("ad_placement", d.placement);
  return MakeAttribution("Adjust_AdImpressionEvent", "ad_impression", params);
}

// The three events differ in shape: spending names an item, earning names a type, and the balance
// carries both totals but no single asset.
AnalyticsEvents::Attribution AnalyticsEvents::Asset(AssetUsageType type, const AdjustEventsData& d) {
  switch (type) {
    case AssetUsageType::Asset_Spend:
      return MakeAttribution("Adjust_AssetSpendEvent", "spend_asset",
                         {{"level", d.levelNumber},
                          {"asset", d.asset},
                          {"amount", d.asset_amount},
                          {"source", d.asset_source},
                          {"item", d.asset_item}});
    case AssetUsageType::Asset_Balance:
      return MakeAttribution("Adjust_AssetBalanceEvent", "asset_balance",
                         {{"level", d.levelNumber},
                          {"mission_completed_gold", d.totalgold},
                          {"mission_completed_cash", d.totalcash}});
    case AssetUsageType::Asset_Earn:
    // Shares the earn case, so an unlisted type is reported as earned and the function always
    // returns an event.
    default:
      return MakeAttribution("Adjust_AssetEarnEvent", "earn_asset",
                         {{"level", d.levelNumber},
                          {"asset", d.asset},
                          {"amount", d.asset_amount},
                          {"source", d.asset_source},
                          {"type", d.asset_type}});
  }
}

AnalyticsEvents::Attribution AnalyticsEvents::Checkpoint(const AdjustEventsData& d) {
  return MakeAttribution("Adjust_CheckpointEvent", "Checkpoint",
                     {{"level", d.levelNumber}, {"checkpoint_id", d.checkpoint_id}});
}

// Gives a title, one line per parameter and a closing rule: a checkpoint has three parameters,
// counting adjust_event_name, and so makes five lines.
std::vector<std::string> AnalyticsEvents::LogBlock(const Attribution& attribution) {
  std::vector<std::string> lines{"===== ADJUST EVENT: " + attribution.logName + " ====="};
  // Reading a value as a string throws if it holds another type. MakeAttribution stores only
  // texts; an event with numeric parameters, such as ad_revenue, must not be passed here.
  for (const auto& [key, value] : attribution.event.params.items())
    lines.push_back("  - " + key + ": " + value.get<std::string>());
  lines.push_back("==========================================");
  return lines;
}

std::string AnalyticsEvents::RevenueText(double revenue) { return ShortestText(revenue); }
// Kept apart from the double overload so that a single-precision amount is not widened first,
// which would add digits.
std::string AnalyticsEvents::RevenueText(float revenue) { return ShortestText(revenue); }

// Returns two attribution events, then the cloud ones if `cloudReady`: seven in all for an
// interstitial, two when the cloud is not ready. `logged` is appended to, never cleared, so the
// caller decides when to empty it.
std::vector<AnalyticsEvent> AnalyticsEvents::RevenueMax(const MaxAdInfo& info, AdFormat format,
                                                        const std::string& placement, int32_t level, bool cloudReady,
                                                        std::vector<Attribution>& logged) {
  std::vector<AnalyticsEvent> events;
  // This event is built directly with Event because its revenue must stay a number; the
  // ad_impression after it carries the same amount as text.
  events.push_back(Event(kAttribution, "ad_revenue",
                         json{{"source", "applovin_max_sdk"},
                              {"revenue", info.Revenue},
                              {"currency", "USD"},
                              {"network", info.NetworkName},
                              {"ad_unit", info.AdUnitIdentifier}}));
  AdjustEventsData d;
  d.levelNumber = std::to_string(level);
  d.placement = placement;
  d.adPlatform = "Applovin";
  d.adSource = info.NetworkName;
  d.adFormat = format;
  d.adRevenue = RevenueText(info.Revenue);
  logged.push_back(AdImpression(d));
  // Copies the entry just added, so the event sent and the one logged have the same content.
  events.push_back(logged.back().event);
  if (cloudReady) {
    // The format text comes from the network's own report, while the `format` argument decides
    // which event names are added.
    const json params{{"ad_platform", "AppLovin"}, {"ad_source", info.NetworkName},
                      {"ad_unit_name", info.AdUnitIdentifier}, {"ad_format", info.AdFormat},
                      {"value", info.Revenue}, {"currency", "USD"}};
    AddCloudRevenue(events, params, format, placement, level);
  }
  return events;
}

std::vector<AnalyticsEvent> AnalyticsEvents::RevenueAdmob(const AdmobAdValue& value, AdFormat format,
                                                          const std::string& placement, int32_t level,
                                                          bool cloudReady, std::vector<Attribution>& logged) {
  // The second network reports micro-units; the amount is kept in single precision as it reports.
  const float amount = static_cast<float>(value.Value) / 1000000.0f;
  std::vector<AnalyticsEvent> events;
  // For 1250000 micro-units the amount is 1.25. Widening to double keeps the float's exact value,
  // since JSON numbers are held as double here.
  events.push_back(Event(kAttribution, "ad_revenue",
                         json{{"source", "admob_sdk"}, {"revenue", static_cast<double>(amount)}, {"currency", "USD"}}));
  AdjustEventsData d;
  d.levelNumber = std::to_string(level);
  d.placement = placement;
  d.adPlatform = "Admob";
  d.adSource = "Admob";
  d.adFormat = format;
  // Passing the float picks the single-precision overload: 2500 micro-units become the text
  // "0.0025", without the extra digits of the widened number.
  d.adRevenue = RevenueText(amount);
  logged.push_back(AdImpression(d));
  events.push_back(logged.back().event);
  if (cloudReady) {
    // The format text is made from the enumeration with an Admob_ prefix, where RevenueMax passes
    // on the reported one, and no ad unit is given.
    const json params{{"ad_platform", "Admob"}, {"ad_source", "Simple Admob"},
                      {"ad_format", "Admob_" + std::string(EnumName(format))},
                      {"value", static_cast<double>(amount)}, {"currency", value.CurrencyCode}};
    AddCloudRevenue(events, params, format, placement, level);
  }
  return events;
}

}  // namespace gv
