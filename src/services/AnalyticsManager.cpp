/*
 * Turns each analytics call of the game into the events its back ends receive, then hands them on.
 * An operation packs its arguments for the trace, has AnalyticsEvents build the events, and passes
 * both to one sender, which traces the call before it appends the events. Attribution events take
 * a longer path, since their parameter block goes to the log first. The operations hold no state
 * of their own: the cloud SDK's readiness, the current ad placement and the level are read from
 * other classes at the moment of the call.
 */
#include "services/AnalyticsManager.hpp"

#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/sdk/AnalyticsLog.hpp"
#include "progress/DataSaver.hpp"
#include "services/AdsManager.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/ServiceTrace.hpp"
#include "services/firebasecall.hpp"

namespace gv {
namespace {

using Family = AnalyticsEvents::Family;
using Attribution = AnalyticsEvents::Attribution;

// One call: its trace record, then each of its back-end events as a line of the analytics file
// (and queued for delivery).
void Send(std::string_view op, const ServiceTrace::Args& args, const std::vector<AnalyticsEvent>& events) {
  // Recorded even when `events` is empty, so a call that made nothing for a back end still shows
  // in the trace.
  ServiceTrace::Record(op, args);
  for (const auto& event : events) AnalyticsLog::Append(op, args, event);
}

// An attribution event is written to the log, as a block of its parameters, before it is tracked.
void LogAttribution(const Attribution& attribution) {
  for (const auto& line : AnalyticsEvents::LogBlock(attribution)) Log::Info(line);
}

// For operations that make exactly one attribution event. The revenue reports mix attribution and
// cloud events, so they call LogAttribution and Send themselves.
void SendAttribution(std::string_view op, const ServiceTrace::Args& args, const Attribution& attribution) {
  LogAttribution(attribution);
  Send(op, args, {attribution.event});
}

// Packs the arguments in call order, so Args(2, 7) gives [2,7]. A value type needs an Arg overload
// in ServiceTrace, or the call does not compile.
template <class... Values>
ServiceTrace::Args Args(const Values&... values) {
  return ServiceTrace::MakeArgs(values...);
}

// The cloud event comes first, and Send keeps that order in the file. CloudReady is not asked
// here: unlike progression and revenue, design events are made for the cloud in either case.
std::vector<AnalyticsEvent> BothDesign(Family family, const std::string& text) {
  return {AnalyticsEvents::CloudDesign(family, text), AnalyticsEvents::GameAnalyticsDesign(family, text)};
}

// One progression step gives the game analytics two events: a design event and its own progression
// event. The qualified call below is the AnalyticsEvents builder of the same name, which makes
// just the second.
std::vector<AnalyticsEvent> GameAnalyticsProgression(int32_t id, int32_t level) {
  return {AnalyticsEvents::GameAnalyticsDesignProgression(id, level),
          AnalyticsEvents::GameAnalyticsProgression(id, level)};
}

}  // namespace

// The newest component wins, the reverse of Controller::Awake, where a later one gives way. The
// comparison with `this` keeps a component that is already the instance from destroying itself.
void AnalyticsManager::Awake() {
  if (instance && instance.get() != this) GameObject::Destroy(instance.get());
  instance = this;
}

// The handle is tested first, so the answer is false while no firebasecall exists. It is worked
// out anew on each call: events left out before the SDK is ready are not made up for later.
bool AnalyticsManager::CloudReady() { return firebasecall::Instance && firebasecall::Instance->firebaseInitialized; }

// With id 2 and level 7 this sends three events while the cloud SDK is ready and two otherwise,
// under a single trace record. An id outside 1 to 5 is not refused here; its progression text is
// just empty.
void AnalyticsManager::ProgressionEvent(int32_t id, int32_t level) {
  std::vector<AnalyticsEvent> events;
  if (CloudReady()) events.push_back(AnalyticsEvents::CloudProgression(id, level));
  // The returned vector lives until the loop ends, so its events can be moved out instead of
  // copied.
  for (auto& event : GameAnalyticsProgression(id, level)) events.push_back(std::move(event));
  Send("AnalyticsManager.ProgressionEvent", Args(id, level), events);
}

// Makes one trace record for both back ends, where calling the FB_ and GA_ forms in turn would
// make two. Controller sends the placement through here on a request, and "Completed" or "Failed"
// on the answer.
void AnalyticsManager::VideoEvent(const std::string& text) {
  Send("AnalyticsManager.VideoEvent", Args(text), BothDesign(Family::Video, text));
}

void AnalyticsManager::InterstitialEvent(const std::string& placement) {
  Send("AnalyticsManager.InterstitialEvent", Args(placement), BothDesign(Family::Interstitial, placement));
}

void AnalyticsManager::CustomScreenEvent(const std::string& name) {
  Send("AnalyticsManager.CustomScreenEvent", Args(name), BothDesign(Family::Screen, name));
}

void AnalyticsManager::CustomBtnEvent(const std::string& name) {
  Send("AnalyticsManager.CustomBtnEvent", Args(name), BothDesign(Family::Button, name));
}

void AnalyticsManager::CustomOtherEvent(const std::string& name) {
  Send("AnalyticsManager.CustomOtherEvent", Args(name), BothDesign(Family::Other, name));
}

// While the cloud SDK is not ready the list stays empty and the call is only traced.
void AnalyticsManager::FB_ProgressionEvent(int32_t id, int32_t level) {
  std::vector<AnalyticsEvent> events;
  if (CloudReady()) events.push_back(AnalyticsEvents::CloudProgression(id, level));
  Send("AnalyticsManager.FB_ProgressionEvent", Args(id, level), events);
}

void AnalyticsManager::GA_ProgressionEvent(int32_t id, int32_t level) {
  Send("AnalyticsManager.GA_ProgressionEvent", Args(id, level), GameAnalyticsProgression(id, level));
}

// Not held back by CloudReady, in contrast to FB_ProgressionEvent; the same goes for the other FB_
// design events.
void AnalyticsManager::FB_VideoEvent(const std::string& text) {
  Send("AnalyticsManager.FB_VideoEvent", Args(text), {AnalyticsEvents::CloudDesign(Family::Video, text)});
}

void AnalyticsManager::GA_VideoEvent(const std::string& text) {
  Send("AnalyticsManager.GA_VideoEvent", Args(text), {AnalyticsEvents::GameAnalyticsDesign(Family::Video, text)});
}

void AnalyticsManager::FB_InterstitialEvent(const std::string& placement) {
  Send("AnalyticsManager.FB_InterstitialEvent", Args(placement),
       {AnalyticsEvents::CloudDesign(Family::Interstitial, placement)});
}

void AnalyticsManager::GA_InterstitialEvent(const std::string& placement) {
  Send("AnalyticsManager.GA_InterstitialEvent", Args(placement),
       {AnalyticsEvents::GameAnalyticsDesign(Family::Interstitial, placement)});
}

void AnalyticsManager::FB_CustomScreenEvent(const std::string& name) {
  Send("AnalyticsManager.FB_CustomScreenEvent", Args(name), {AnalyticsEvents::CloudDesign(Family::Screen, name)});
}

void AnalyticsManager::GA_CustomScreenEvent(const std::string& name) {
  Send("AnalyticsManager.GA_CustomScreenEvent", Args(name),
       {AnalyticsEvents::GameAnalyticsDesign(Family::Screen, name)});
}

void AnalyticsManager::FB_CustomBtnEvent(const std::string& name) {
  Send("AnalyticsManager.FB_CustomBtnEvent", Args(name), {AnalyticsEvents::CloudDesign(Family::Button, name)});
}

void AnalyticsManager::GA_CustomBtnEvent(const std::string& name) {
  Send("AnalyticsManager.GA_CustomBtnEvent", Args(name), {AnalyticsEvents::GameAnalyticsDesign(Family::Button, name)});
}

void AnalyticsManager::FB_CustomOtherEvent(const std::string& name) {
  Send("AnalyticsManager.FB_CustomOtherEvent", Args(name), {AnalyticsEvents::CloudDesign(Family::Other, name)});
}

void AnalyticsManager::GA_CustomOtherEvent(const std::string& name) {
  Send("AnalyticsManager.GA_CustomOtherEvent", Args(name), {AnalyticsEvents::GameAnalyticsDesign(Family::Other, name)});
}

void AnalyticsManager::AdjustProgressionEvent(ProgressionType type, const AdjustEventsData& data) {
  SendAttribution("AnalyticsManager.AdjustProgressionEvent", Args(type, data), AnalyticsEvents::LevelProgress(type, data));
}

// The general form, with the usage type as an argument that also appears in the trace. Spending
// has no shorthand of its own and comes through here with Asset_Spend.
void AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType type, const AdjustEventsData& data) {
  SendAttribution("AnalyticsManager.AdjustAssetEventForCalling", Args(type, data), AnalyticsEvents::Asset(type, data));
}

// Sends the checkpoint event, whatever the operation's name suggests.
void AnalyticsManager::Adjust_Current_Cover(const AdjustEventsData& data) {
  SendAttribution("AnalyticsManager.Adjust_Current_Cover", Args(data), AnalyticsEvents::Checkpoint(data));
}

// Fixes the type to Asset_Earn. The type is not among the traced arguments, so in the trace only
// the operation's name tells an earning from a balance.
void AnalyticsManager::Adjust_Asset_Earn_Event(const AdjustEventsData& data) {
  SendAttribution("AnalyticsManager.Adjust_Asset_Earn_Event", Args(data),
                  AnalyticsEvents::Asset(AssetUsageType::Asset_Earn, data));
}

void AnalyticsManager::Adjust_Asset_Balance_Event(const AdjustEventsData& data) {
  SendAttribution("AnalyticsManager.Adjust_Asset_Balance_Event", Args(data),
                  AnalyticsEvents::Asset(AssetUsageType::Asset_Balance, data));
}

void AnalyticsManager::Adjust_AdFailEvent(const AdjustEventsData& data) {
  SendAttribution("AnalyticsManager.Adjust_AdFailEvent", Args(data), AnalyticsEvents::AdFail(data));
}

void AnalyticsManager::Adjust_AdImpressionEvent(const AdjustEventsData& data) {
  SendAttribution("AnalyticsManager.Adjust_AdImpressionEvent", Args(data), AnalyticsEvents::AdImpression(data));
}

// The placement and level are read when the revenue is reported, not when the ad was asked for.
// `logged` is filled by RevenueMax with the attribution events whose blocks belong in the log,
// while `events` holds everything to send.
void AnalyticsManager::Revenue_ReportMax(const MaxAdInfo& adInfo, AdFormat format) {
  std::vector<Attribution> logged;
  const auto events = AnalyticsEvents::RevenueMax(adInfo, format, AdsManager::ad_placement_name,
                                                  DataSaver::GlobalLevels, CloudReady(), logged);
  // The blocks come before Send, keeping the rule of SendAttribution that an attribution event is
  // logged before it is tracked.
  for (const auto& attribution : logged) LogAttribution(attribution);
  Send("AnalyticsManager.Revenue_ReportMax", Args(adInfo, format), events);
}

// Works as Revenue_ReportMax does, but the amount arrives in micro-units of its currency: 2500000
// with "USD" is 2.5 dollars. The trace keeps the unconverted number.
void AnalyticsManager::Revenue_ReportAdmob(const AdmobAdValue& adValue, AdFormat format) {
  std::vector<Attribution> logged;
  const auto events = AnalyticsEvents::RevenueAdmob(adValue, format, AdsManager::ad_placement_name,
                                                    DataSaver::GlobalLevels, CloudReady(), logged);
  for (const auto& attribution : logged) LogAttribution(attribution);
  Send("AnalyticsManager.Revenue_ReportAdmob", Args(adValue, format), events);
}

}  // namespace gv
