#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace gv {

// The consent SDK stand-in, after the IAB transparency-and-consent framework. What the "user" and
// the "region" answer is `consent.json` in the data directory (docs/services.md lists its fields):
// whether consent is required, the form's outcome and the purpose-consent string it stores. The
// truth of what was consented is the preference store, under the keys the framework publishes:
// the text kPurposeConsentsKey ('1' or '0' for each purpose, purpose 1 first) and the integer
// kGdprAppliesKey (1 where the regulation applies, else 0). With no file, consent is not required.
// Every answer comes on the main thread at the start of a later frame, never inside the call.
class ConsentSdk {
 public:
  static constexpr const char* kFileName = "consent.json";
  static constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";
  static constexpr std::string_view kGdprAppliesKey = "IABTCF_gdprApplies";
  static constexpr double kDefaultFormSeconds = 1.0;  // real time the form is up, unless the file says

  enum class Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

  struct DebugSettings {
    std::string geography;  // "disabled", "EEA" ...
    std::vector<std::string> testDeviceHashedIds;
  };
  struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
    bool hasDebugSettings = false;
    DebugSettings debugSettings;
  };

  // Asks for the consent information; `done` gets an empty text, or the error's message. The
  // status is Required until a purpose-consent text is stored, then Obtained.
  static void RequestConsentInfoUpdate(const RequestParameters& request, std::function<void(const std::string&)> done);
  static Status consentStatus();
  // Loads the form (only when the status is Required); `loaded` gets "" or the load error.
  static void LoadForm(std::function<void(const std::string&)> loaded);
  // Shows the loaded form; when it is dismissed (after the file's formSeconds of real time) the
  // outcome is stored and `dismissed` gets "" or the dismissal error.
  static void ShowForm(std::function<void(const std::string&)> dismissed);
  static bool formShowing();
  // Takes back every purpose consented: the stored text becomes all '0', as long as it was (the
  // privacy-options form's withdrawal, in one step).
  static void RevokeConsent();

  // Forgets the status of the last update (a new process); tests call it between runs.
  static void ResetForTesting();

  static const char* StatusName(Status status);
};

}  // namespace gv
