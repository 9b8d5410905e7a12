#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/AnalyticsLog.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsTypes.hpp"

namespace gv {

// What each back end receives for an analytics operation: the cloud analytics ("cloud"), the
// game analytics ("gameanalytics") and the attribution service ("attribution"). Pure: building an
// event sends nothing (AnalyticsManager sends).
class AnalyticsEvents {
 public:
  static constexpr std::string_view kCloud = "cloud";
  static constexpr std::string_view kGameAnalytics = "gameanalytics";
  static constexpr std::string_view kAttribution = "attribution";

  // The named design-event families and their name prefixes.
  enum class Family { Video, Interstitial, Screen, Button, Other };
  static AnalyticsEvent CloudDesign(Family family, const std::string& text);
  static AnalyticsEvent GameAnalyticsDesign(Family family, const std::string& text);

  // 1 "GD_LVL_Start", 2 "GD_LVL_Complete", 3 "GD_LVL_Fail", 4 "GD_LVL_Skip", 5 "GD_LVL_Retry";
  // any other id the empty text.
  static std::string ProgressionText(int32_t id);
  static AnalyticsEvent CloudProgression(int32_t id, int32_t level);
  static AnalyticsEvent GameAnalyticsDesignProgression(int32_t id, int32_t level);
  // The game analytics' progression event: named by the level, with the status number.
  static AnalyticsEvent GameAnalyticsProgression(int32_t id, int32_t level);

  // An attribution event: its parameters (all texts, "adjust_event_name" first) and the name it
  // is logged under.
  struct Attribution {
    std::string logName;
    AnalyticsEvent event;
  };
  static Attribution LevelProgress(ProgressionType type, const AdjustEventsData& data);
  static Attribution AdFail(const AdjustEventsData& data);
  static Attribution AdImpression(const AdjustEventsData& data);
  static Attribution Asset(AssetUsageType type, const AdjustEventsData& data);
  static Attribution Checkpoint(const AdjustEventsData& data);
  // The lines written to the log before an attribution event is tracked.
  static std::vector<std::string> LogBlock(const Attribution& attribution);

  // The "AB_test" value: empty while GlobalConstant::ABTestName is "NULL".
  static std::string AbTest();

  // The ad-revenue report of a paid impression: the attribution revenue, then the attribution
  // impression, then (only with the cloud SDK initialised, `cloudReady`) the cloud events. The
  // placement and the level are those of the moment.
  static std::vector<AnalyticsEvent> RevenueMax(const MaxAdInfo& info, AdFormat format, const std::string& placement,
                                                int32_t level, bool cloudReady, std::vector<Attribution>& logged);
  static std::vector<AnalyticsEvent> RevenueAdmob(const AdmobAdValue& value, AdFormat format,
                                                  const std::string& placement, int32_t level, bool cloudReady,
                                                  std::vector<Attribution>& logged);

  // A revenue as invariant decimal text: the shortest text that reads back as the same number.
  static std::string RevenueText(double revenue);
  static std::string RevenueText(float revenue);
};

}  // namespace gv
