/*
 * Turns each analytics call into one operation name with an argument list and sends it to two
 * records through Send. No operation touches instance, so events are recorded even before an
 * AnalyticsManager exists.
 */
#include "services/AnalyticsManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/sdk/AnalyticsLog.hpp"
#include "services/ServiceTrace.hpp"

namespace gv {
namespace {

// One event to both records: the tester's trace and the analytics stand-in's file.
template <class... Values>
void Send(std::string_view op, const Values&... values) {
  // The arguments are built once so that both records carry the same values. Each type passed
  // needs a matching ServiceTrace::Arg overload. Record drops the event while tracing is off; the
  // Append below is called regardless.
  const ServiceTrace::Args args = ServiceTrace::MakeArgs(values...);
  ServiceTrace::Record(op, args);
  AnalyticsLog::Append(op, args);
}

}  // namespace

void AnalyticsManager::Awake() {
  // The newest component wins. Only the old component is destroyed, not its GameObject, and the
  // comparison keeps a repeated Awake from destroying this one.
  if (instance && instance.get() != this) GameObject::Destroy(instance.get());
  instance = this;
}

void AnalyticsManager::ProgressionEvent(int32_t id, int32_t level) {
  Send("AnalyticsManager.ProgressionEvent", id, level);
}

void AnalyticsManager::VideoEvent(const std::string& text) { Send("AnalyticsManager.VideoEvent", text); }

void AnalyticsManager::CustomScreenEvent(const std::string& name) {
  Send("AnalyticsManager.CustomScreenEvent", name);
}

void AnalyticsManager::CustomBtnEvent(const std::string& name) {
  Send("AnalyticsManager.CustomBtnEvent", name);
}

void AnalyticsManager::CustomOtherEvent(const std::string& name) {
  Send("AnalyticsManager.CustomOtherEvent", name);
}

void AnalyticsManager::AdjustProgressionEvent(ProgressionType type, const AdjustEventsData& data) {
  // The type is sent by name and the record as an object, so LevelStart gives the arguments
  // ["LevelStart", {...}].
  Send("AnalyticsManager.AdjustProgressionEvent", type, data);
}

void AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType type, const AdjustEventsData& data) {
  Send("AnalyticsManager.AdjustAssetEventForCalling", type, data);
}

void AnalyticsManager::Adjust_Current_Cover(const AdjustEventsData& data) {
  Send("AnalyticsManager.Adjust_Current_Cover", data);
}

void AnalyticsManager::Adjust_Asset_Earn_Event(const AdjustEventsData& data) {
  Send("AnalyticsManager.Adjust_Asset_Earn_Event", data);
}

void AnalyticsManager::Adjust_Asset_Balance_Event(const AdjustEventsData& data) {
  Send("AnalyticsManager.Adjust_Asset_Balance_Event", data);
}

}  // namespace gv
