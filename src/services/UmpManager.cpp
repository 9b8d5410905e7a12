/*
 * Gathers the player's privacy consent and derives from it whether ads may be personalised. A
 * gathering is a chain of SDK callbacks: the info update, then, if consent is required, loading
 * and showing the form. Whichever step ends the chain sets the shared flags first and then calls
 * one common finish, which traces them, tells the caller and allows the next gathering. The answer
 * itself is read from the preference store.
 */
#include "services/UmpManager.hpp"

#include <algorithm>
#include <memory>

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/prefs/Prefs.hpp"
#include "services/AnalyticsConsent.hpp"
#include "services/AnalyticsManager.hpp"

namespace gv {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string StoredPurposeConsents() { return Prefs::GetString(ConsentSdk::kPurposeConsentsKey); }

// Takes the flags as they stand, so each path must set them before it finishes the gathering.
void TraceEnd(UmpManager::ConsentStatus status, const std::string& message) {
  Trace::Record({{"kind", "consent"},
                 {"status", ConsentSdk::StatusName(status)},
                 {"message", message},
                 {"personalized", UmpManager::isPersonalized},
                 {"eurArea", UmpManager::isEurArea}});
}

// Consent that could not be determined: ads are not personalised.
void NotDetermined() {
  // Only this flag changes; isEurArea keeps its last value.
  UmpManager::isPersonalized = false;
  Log::Info(Cat("UmpManager: consent not determined; isPersonalized = ", TrueFalse(false)));
}

// The end of a gathering: the caller's callback, then the gathering is over.
using Finish = std::function<void(const std::string& message)>;

// Holds the game paused while the form is up. The hold is released first in the callback, on error
// too, so the caller's code runs after the release.
void ShowForm(Finish finish) {
  Time::HoldPause();
  ConsentSdk::ShowForm([finish = std::move(finish)](const std::string& error) {
    Time::ReleasePause();
    if (!error.empty()) {
      if (AnalyticsManager::instance) AnalyticsManager::CustomOtherEvent("ConsentFail");
      NotDetermined();
      finish("Failed to show consent form with error: " + error);
      return;
    }
    // No error means the form was answered, not that the player agreed: the flags come from the
    // stored answer, and must be set before `finish` traces them.
    UmpManager::UpdateConsentMode();
    AnalyticsConsent::Answered();
    finish("Consent showed successfully");
    AnalyticsManager::CustomOtherEvent("ConsentShow");
  });
}

}  // namespace

void UmpManager::GatherConsent(bool debugConsent, bool targetUnderAge, OnComplete onComplete) {
  // The dropped call's onComplete never runs.
  if (IsFetching) {
    Log::Info("UmpManager: a consent gathering is running; this one is dropped");
    return;
  }
  IsFetching = true;
  Finish finish = [onComplete = std::move(onComplete)](const std::string& message) {
    const ConsentStatus status = ConsentSdk::consentStatus();
    Log::Info(Cat("UmpManager: ", ConsentSdk::StatusName(status), ": ", message));
    TraceEnd(status, message);
    // IsFetching is still true here, so a GatherConsent made from inside the callback is dropped.
    if (onComplete) onComplete(status, message);
    IsFetching = false;
  };
  ConsentSdk::RequestParameters request;
  request.tagForUnderAgeOfConsent = targetUnderAge;
  if (debugConsent) {
    request.hasDebugSettings = true;
    request.debugSettings = GetDebugSettings();
  }
  ConsentSdk::RequestConsentInfoUpdate(request, [finish = std::move(finish)](const std::string& error) {
    if (!error.empty()) {
      NotDetermined();
      finish(error);
      return;
    }
    if (ConsentSdk::consentStatus() == ConsentStatus::Required) {
      // `finish` is copied, not moved: captures of a non-mutable lambda are const, and the copy
      // keeps it alive until the load answers.
      ConsentSdk::LoadForm([finish](const std::string& loadError) {
        if (!loadError.empty()) {
          NotDetermined();
          finish("Failed to load consent form with error: " + loadError);
          return;
        }
        ShowForm(finish);
      });
      return;
    }
    UpdateConsentMode();
    // Unknown is no answer, so the analytics consent is left as it was.
    if (ConsentSdk::consentStatus() != ConsentStatus::Unknown) AnalyticsConsent::Answered();
    finish("Consent has already been gathered or not required.");
  });
}

bool UmpManager::ConsentStillRequired() { return ConsentSdk::consentStatus() == ConsentStatus::Unknown; }

// Derives both flags from the SDK status and the stored texts. It asks the player nothing and can
// be run again at will.
void UmpManager::UpdateConsentMode() {
  const ConsentStatus status = ConsentSdk::consentStatus();
  if (status == ConsentStatus::NotRequired || status == ConsentStatus::Unknown) {
    isEurArea = false;
    // Unknown is consent not determined. Not required is personalised, unless the player
    // withdrew through the privacy button.
    const std::string stored = StoredPurposeConsents();
    // Not required with nothing stored gives true; not required with "0000000000" stored gives
    // false; Unknown gives false whatever is stored.
    isPersonalized = status == ConsentStatus::NotRequired && (stored.empty() || PersonalizedFrom(stored));
  } else {
    Log::Info("Fetching PurposeConsents");
    const std::string purposeConsents = StoredPurposeConsents();
    // A missing key reads as 0, which counts as outside the area.
    const int32_t gdprApplies = Prefs::GetInt(ConsentSdk::kGdprAppliesKey, 0);
    Log::Info(Cat("PurposeConsents = ", purposeConsents, ", gdprApplies = ", gdprApplies));
    isEurArea = gdprApplies == 1;
    isPersonalized = PersonalizedFrom(purposeConsents);
  }
  Log::Info(Cat("isPersonalized = ", TrueFalse(isPersonalized), ", isEurArea = ", TrueFalse(isEurArea)));
}

ConsentSdk::DebugSettings UmpManager::GetDebugSettings() {
  return {"disabled", {"SIMULATOR", testDeviceHashedId}};
}

// Needs '1' at seven zero-based positions; 4, 5 and 7 do not matter. "1111001011" passes,
// "1110111111" fails at position 3. The length test keeps index 9 in range and turns an empty text
// into false.
bool UmpManager::PersonalizedFrom(std::string_view purposeConsents) {
  if (purposeConsents.size() < 10) return false;
  constexpr size_t kNeeded[] = {0, 1, 2, 3, 6, 8, 9};
  return std::all_of(std::begin(kNeeded), std::end(kNeeded), [&](size_t i) { return purposeConsents[i] == '1'; });
}

void UmpManager::WithdrawConsent() {
  ConsentSdk::RevokeConsent();
  isPersonalized = false;
  AnalyticsConsent::Withdrawn();
  Log::Info(Cat("UmpManager: consent withdrawn; isPersonalized = ", TrueFalse(false)));
  // The status is asked after the revocation, so the record shows what it left behind. `withdrawn`
  // sets this record apart from the end of a gathering.
  Trace::Record({{"kind", "consent"},
                 {"status", ConsentSdk::StatusName(ConsentSdk::consentStatus())},
                 {"message", "Consent withdrawn"},
                 {"personalized", false},
                 {"eurArea", isEurArea},
                 {"withdrawn", true}});
}

// One '1' anywhere is enough for "given", a looser test than PersonalizedFrom: "1000000000" reads
// as given though ads are not personalised. The status matters only when nothing is stored.
std::string UmpManager::StateText() {
  const std::string stored = StoredPurposeConsents();
  if (stored.find('1') != std::string::npos) return "Privacy: consent given (tap to withdraw)";
  if (!stored.empty()) return "Privacy: no consent given";
  if (ConsentSdk::consentStatus() == ConsentStatus::NotRequired) return "Privacy: consent not required";
  return "Privacy: not answered yet";
}

// The flags are class-level and would otherwise carry over from one test to the next.
void UmpManager::ResetForTesting() {
  IsFetching = false;
  isPersonalized = false;
  isEurArea = false;
  ConsentSdk::ResetForTesting();
}

}  // namespace gv
