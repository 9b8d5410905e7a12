#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsTypes.hpp"

namespace gv {

// The game's analytics and attribution events. The operations are class-level: they need no
// object and never fail the caller. Each call is traced as a `service` record; each event it makes
// for a back end (AnalyticsEvents) is one line of analytics.jsonl with the operation and its
// arguments, and is queued for delivery when an analytics address is configured. An attribution
// event is also written to the log as a block of its parameters.
//
// The object of the services (CreateServiceObjects) carries the instance: a new one replaces the
// old, whose component is destroyed.
class AnalyticsManager : public Behaviour {
 public:
  using AdFormat = gv::AdFormat;

  static inline Handle<AnalyticsManager> instance;

  // [SECTION] Design events
  // `id`: 1 start, 2 complete, 3 fail, 4 skip, 5 retry.
  static void ProgressionEvent(int32_t id, int32_t level);
  static void VideoEvent(const std::string& text);
  static void CustomScreenEvent(const std::string& name);
  static void CustomBtnEvent(const std::string& name);
  static void CustomOtherEvent(const std::string& name);
  static void InterstitialEvent(const std::string& placement);
  // The same families for one back end: the cloud analytics (FB_) or the game analytics (GA_).
  static void FB_ProgressionEvent(int32_t id, int32_t level);
  static void GA_ProgressionEvent(int32_t id, int32_t level);
  static void FB_VideoEvent(const std::string& text);
  static void GA_VideoEvent(const std::string& text);
  static void FB_InterstitialEvent(const std::string& placement);
  static void GA_InterstitialEvent(const std::string& placement);
  static void FB_CustomScreenEvent(const std::string& name);
  static void GA_CustomScreenEvent(const std::string& name);
  static void FB_CustomBtnEvent(const std::string& name);
  static void GA_CustomBtnEvent(const std::string& name);
  static void FB_CustomOtherEvent(const std::string& name);
  static void GA_CustomOtherEvent(const std::string& name);

  // [SECTION] Attribution events, filled from a record
  static void AdjustProgressionEvent(ProgressionType type, const AdjustEventsData& data);
  static void AdjustAssetEventForCalling(AssetUsageType type, const AdjustEventsData& data);
  static void Adjust_Current_Cover(const AdjustEventsData& data);
  static void Adjust_Asset_Earn_Event(const AdjustEventsData& data);
  static void Adjust_Asset_Balance_Event(const AdjustEventsData& data);
  static void Adjust_AdFailEvent(const AdjustEventsData& data);
  static void Adjust_AdImpressionEvent(const AdjustEventsData& data);

  // [SECTION] Ad revenue of a paid impression, from the mediation network or the second network
  static void Revenue_ReportMax(const MaxAdInfo& adInfo, AdFormat format);
  static void Revenue_ReportAdmob(const AdmobAdValue& adValue, AdFormat format);

  // The cloud analytics SDK is initialised (firebasecall): its progression and revenue events
  // are sent only then.
  static bool CloudReady();

 protected:
  void Awake() override;
};

}  // namespace gv
