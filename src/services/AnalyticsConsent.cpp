#include "services/AnalyticsConsent.hpp"

#include "platform/core/Log.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AnalyticsUploader.hpp"

namespace gv {
namespace {

struct ConsentState {
  bool answered = false;
  bool withdrawn = false;
};

ConsentState& State() {
  static ConsentState state;
  return state;
}

bool PurposeGranted(std::string_view consents, size_t purpose) {
  return consents.size() >= purpose && consents[purpose - 1] == '1';
}

// Consent is required where the regulation applies (the framework writes 1 there); a missing key
// means the consent platform found no regulation to follow.
bool ConsentRequired() { return Prefs::GetInt(AnalyticsConsent::kGdprAppliesKey, 0) == 1; }

// Tells the delivery what it may do now.
void UpdateGate() {
  using Gate = AnalyticsUploader::Gate;
  const Gate gate = !State().answered ? Gate::Hold : AnalyticsConsent::MaySend() ? Gate::Send : Gate::Refuse;
  AnalyticsUploader::SetGate(gate);
}

}  // namespace

bool AnalyticsConsent::GrantsMeasurement(std::string_view purposeConsents) {
  return PurposeGranted(purposeConsents, 1) &&
         (PurposeGranted(purposeConsents, 8) || PurposeGranted(purposeConsents, 9));
}

void AnalyticsConsent::Answered() {
  State().answered = true;
  State().withdrawn = false;
  UpdateGate();
  Log::Info(MaySend() ? "AnalyticsConsent: analytics events may be sent"
                      : "AnalyticsConsent: no consent to send analytics events; none are kept to send");
}

void AnalyticsConsent::Withdrawn() {
  State().withdrawn = true;
  UpdateGate();
  Log::Info("AnalyticsConsent: consent withdrawn; analytics events are no longer sent and the queue is emptied");
}

bool AnalyticsConsent::MaySend() {
  const ConsentState& s = State();
  if (!s.answered || s.withdrawn) return false;
  const std::string purposes = Prefs::GetString(kPurposeConsentsKey);
  // Where no regulation applies, events may leave unless the player has said otherwise: a stored
  // answer (a withdrawal writes one) is honoured there too.
  if (!ConsentRequired()) return purposes.empty() || GrantsMeasurement(purposes);
  return GrantsMeasurement(purposes);
}

void AnalyticsConsent::ResetForTesting() {
  State() = {};
  AnalyticsUploader::SetGate(AnalyticsUploader::Gate::Hold);
}

}  // namespace gv
