#pragma once

namespace gv {

// The gate of analytics delivery on the player's consent.
class AnalyticsConsent {
 public:
  static void Answered();   // consent gathering has its answer (the IABTCF_* prefs are written, or not required)
  static void Withdrawn();  // the player withdrew consent: sending stops, the queue is emptied
  static bool MaySend();    // answered, and not required or IABTCF_PurposeConsents grants purpose 1 and 8 or 9
};

}  // namespace gv
