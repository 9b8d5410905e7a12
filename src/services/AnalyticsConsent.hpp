#pragma once

#include <string_view>

namespace gv {

// Whether analytics events may leave the machine. Consent gathering tells it when it has its
// answer (the IABTCF_* preferences are written, or consent is not required) and when the player
// withdraws consent; the delivery of events follows it: events raised before the answer wait in
// the queue, a refusal or a withdrawal empties the queue and stops the sending. Main thread only.
class AnalyticsConsent {
 public:
  static constexpr std::string_view kGdprAppliesKey = "IABTCF_gdprApplies";
  static constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";

  // Consent gathering has its answer (the IABTCF_* prefs are written, or not required).
  static void Answered();
  // The player withdrew consent: sending stops, the queue is emptied.
  static void Withdrawn();
  // Answered, and not required or IABTCF_PurposeConsents grants purpose 1 and 8 or 9.
  static bool MaySend();

  // The rule on a purpose-consent text alone: purpose 1 (storage) and purpose 8 or 9
  // (measurement, market research) are "1". A text too short to hold a purpose refuses it.
  static bool GrantsMeasurement(std::string_view purposeConsents);

  // Back to the state of a new process (not answered): for tests.
  static void ResetForTesting();
};

}  // namespace gv
