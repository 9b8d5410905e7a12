#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsTypes.hpp"

namespace gv {

// The game's analytics and attribution events. The operations are class-level: they need no
// object and never fail the caller. Each call is traced as a `service` record and written, with
// the same operation and arguments, as one line of analytics.jsonl (the analytics stand-in).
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

  // [SECTION] Attribution events, filled from a record
  static void AdjustProgressionEvent(ProgressionType type, const AdjustEventsData& data);
  static void AdjustAssetEventForCalling(AssetUsageType type, const AdjustEventsData& data);
  static void Adjust_Current_Cover(const AdjustEventsData& data);
  static void Adjust_Asset_Earn_Event(const AdjustEventsData& data);
  static void Adjust_Asset_Balance_Event(const AdjustEventsData& data);

 protected:
  void Awake() override;
};

}  // namespace gv
