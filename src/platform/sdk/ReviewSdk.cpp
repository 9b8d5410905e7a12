/*
 * Answers review requests and launches through the callback queue. The two entry points differ
 * only in event name and delay, and share one function that decides the outcome, traces it and
 * then calls back.
 */
#include "platform/sdk/ReviewSdk.hpp"

#include "platform/core/Trace.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/SdkCallbacks.hpp"

namespace gv {
namespace {

bool g_fails = false;

// An empty string means success; the forced failure is reported ahead of a missing network.
std::string Failure() {
  if (g_fails) return "the review service is not available";
  if (Device::internetReachability() == NetworkReachability::NotReachable) return "no network";
  return {};
}

void Answer(const char* event, double seconds, std::function<void(const std::string&)> done) {
  SdkCallbacks* callbacks = SdkCallbacks::Get();
  if (!callbacks) return;
  callbacks->AfterRealtime(seconds, [event, done = std::move(done)] {
    // Judged at delivery, not at the call: a network lost while the sheet is up fails the launch.
    const std::string error = Failure();
    Trace::Fields record{{"kind", "review"}, {"event", event}, {"ok", error.empty()}};
    if (!error.empty()) record["error"] = error;
    Trace::Record(record);
    if (done) done(error);
  });
}

}  // namespace

void ReviewSdk::SetFails(bool fails) { g_fails = fails; }
bool ReviewSdk::fails() { return g_fails; }

void ReviewSdk::RequestReviewFlow(std::function<void(const std::string&)> done) { Answer("request", 0, std::move(done)); }

void ReviewSdk::LaunchReviewFlow(std::function<void(const std::string&)> done) {
  Answer("launch", kSheetSeconds, std::move(done));
}

}  // namespace gv
