#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/ConsentSdk.hpp"

namespace gv {

// Consent gathering: asks the consent SDK whether consent is required, shows its form when it is,
// and derives the two flags the ad networks are given: whether ads may be personalised and whether
// the player is where the privacy regulation applies. Class-level, main thread only.
//
// `isPersonalized` starts false and stays false wherever consent could not be determined (an
// update error, a form that failed to load or to show, an unknown status); consent not required
// gives true. While the form shows the game counts as paused; when it closes the time scale is 0
// if the game is paused, else that of a slow-motion sequence still running, else 1.
// Each gathering's end is traced: {"kind":"consent","status":"Obtained","message":"...",
// "personalized":false,"eurArea":true}; a withdrawal adds "withdrawn":true.
class UmpManager {
 public:
  using ConsentStatus = ConsentSdk::Status;
  using OnComplete = std::function<void(ConsentStatus status, const std::string& message)>;

  inline static bool IsFetching = false;
  inline static bool isPersonalized = false;
  inline static bool isEurArea = false;
  // A deployment setting: the test device of debug gatherings (32 hexadecimal digits).
  inline static std::string testDeviceHashedId = "0123456789ABCDEF0123456789ABCDEF";

  // One gathering at a time: a call while one runs returns at once and its `onComplete` is dropped.
  static void GatherConsent(bool debugConsent, bool targetUnderAge, OnComplete onComplete);
  // True while the SDK's status is Unknown.
  static bool ConsentStillRequired();
  // Recomputes the two flags from the SDK's status and the stored consent strings.
  static void UpdateConsentMode();
  // Geography "disabled", test devices "SIMULATOR" and testDeviceHashedId.
  static ConsentSdk::DebugSettings GetDebugSettings();

  // The rule of personalised ads: a purpose-consent text of at least 10 characters granting
  // purposes 1, 2, 3, 4, 7, 9 and 10 (characters 0, 1, 2, 3, 6, 8 and 9 all '1').
  static bool PersonalizedFrom(std::string_view purposeConsents);

  // The settings' privacy button: withdraws every purpose in one step. The stored text becomes all
  // '0', ads are no longer personalised and analytics stops sending and empties its queue.
  static void WithdrawConsent();
  // What the privacy button says of the stored consent.
  static std::string StateText();

  static void ResetForTesting();  // the flags as a new process has them
};

}  // namespace gv
