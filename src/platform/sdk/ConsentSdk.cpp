/*
 * Plays the part of a consent form and its service, with the answers taken from a JSON file. An
 * update reads the file and sets the status, LoadForm succeeds only while that status is Required,
 * and ShowForm uses up the loaded form and stores the outcome in the preferences. These steps have
 * to come in that order, each after the callback of the one before. They share one static state,
 * and their callbacks run through SdkCallbacks.
 */
#include "platform/sdk/ConsentSdk.hpp"

#include <fstream>
#include <iterator>

#include "platform/core/Log.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/SdkCallbacks.hpp"
#include "platform/sdk/SdkSettings.hpp"

namespace gv {
namespace {

// consent.json as read at an update. A bad file counts as an update error naming the file.
struct Answers {
  // The defaults describe a run without a file: no consent required, and a form that would be
  // refused.
  enum class Required { No, Yes, Unknown } required = Required::No;
  std::string updateError;
  std::string form = "refuse";  // accept, refuse, loadError, showError
  std::string purposeConsents = "11111111111";
  std::string formError = "the form could not be shown";
  double formSeconds = ConsentSdk::kDefaultFormSeconds;
};

struct State {
  ConsentSdk::Status status = ConsentSdk::Status::Unknown;
  Answers answers;
  bool formLoaded = false;
  bool formShowing = false;
};

State& state() {
  static State s;
  return s;
}

// Returns the fallback for a missing key without complaint. A value of another type also gives the
// fallback but sets `problem`, replacing any earlier one.
std::string TextOr(const nlohmann::json& file, const char* key, std::string fallback, std::string& problem) {
  if (!file.contains(key)) return fallback;
  if (!file[key].is_string()) {
    problem = Cat("'", key, "' is ", file[key].type_name(), ", expected a text");
    return fallback;
  }
  return file[key].get<std::string>();
}

// Returns usable answers in every case: defaults when there is no directory or file, or when the
// JSON cannot be parsed. A wrong field sets `error`, yet the fields that were read stay in the
// result.
Answers ReadAnswers(std::string& error) {
  Answers answers;
  const auto& dir = SdkSettings::dataDirectory();
  if (dir.empty()) return answers;
  const auto path = dir / ConsentSdk::kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return answers;
  std::ifstream in(path, std::ios::binary);
  nlohmann::json file;
  try {
    file = nlohmann::json::parse(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  } catch (const nlohmann::json::exception& e) {
    error = Cat(path.string(), ": not valid JSON (", e.what(), ")");
    return answers;
  }
  if (!file.is_object()) {
    error = Cat(path.string(), ": the top level is ", file.type_name(), ", expected an object");
    return answers;
  }
  std::string problem;
  if (file.contains("required")) {
    const auto& r = file["required"];
    if (r.is_boolean())
      answers.required = r.get<bool>() ? Answers::Required::Yes : Answers::Required::No;
    else if (r == "unknown")
      answers.required = Answers::Required::Unknown;
    else
      problem = "'required' is not true, false or \"unknown\"";
  }
  answers.updateError = TextOr(file, "updateError", "", problem);
  answers.form = TextOr(file, "form", answers.form, problem);
  answers.purposeConsents = TextOr(file, "purposeConsents", answers.purposeConsents, problem);
  answers.formError = TextOr(file, "formError", answers.formError, problem);
  if (answers.form != "accept" && answers.form != "refuse" && answers.form != "loadError" && answers.form != "showError")
    problem = Cat("'form' is \"", answers.form, "\", expected accept, refuse, loadError or showError");
  if (file.contains("formSeconds")) {
    if (file["formSeconds"].is_number() && file["formSeconds"].get<double>() >= 0)
      answers.formSeconds = file["formSeconds"].get<double>();
    else
      problem = "'formSeconds' is not a number of seconds of at least 0";
  }
  // One problem is reported per read, the last one found, because each check overwrites the text.
  if (!problem.empty()) error = Cat(path.string(), ": ", problem);
  return answers;
}

// Puts the answer off by one frame, so a caller has returned before its callback runs. With no
// SdkCallbacks the callback is dropped.
void Later(std::function<void()> callback) {
  if (SdkCallbacks* callbacks = SdkCallbacks::Get())
    callbacks->AfterFrames(1, std::move(callback));
  else
    Log::Warning("ConsentSdk: asked with no world running; nothing will answer");
}

}  // namespace

void ConsentSdk::RequestConsentInfoUpdate(const RequestParameters&, std::function<void(const std::string&)> done) {
  Later([done = std::move(done)] {
    std::string error;
    // The file is read when the answer is due and again at each update, so an edit takes effect
    // without a restart.
    Answers answers = ReadAnswers(error);
    // A fault in the file takes precedence over the error the file asks to simulate.
    if (error.empty()) error = answers.updateError;
    State& s = state();
    s.answers = answers;
    // A form loaded before this update can no longer be shown; LoadForm has to be called again.
    s.formLoaded = false;
    // After an error the status and the preferences stay as they were.
    if (error.empty()) {
      switch (answers.required) {
        case Answers::Required::No:
          s.status = Status::NotRequired;
          Prefs::SetInt(kGdprAppliesKey, 0);
          break;
        case Answers::Required::Yes:
          // The presence of the key counts, not its content: a stored refusal of all zeros is an
          // answer too, and gives Obtained.
          s.status = Prefs::HasKey(kPurposeConsentsKey) ? Status::Obtained : Status::Required;
          Prefs::SetInt(kGdprAppliesKey, 1);
          break;
        case Answers::Required::Unknown:
          s.status = Status::Unknown;
          break;
      }
    }
    if (done) done(error);
  });
}

ConsentSdk::Status ConsentSdk::consentStatus() { return state().status; }

void ConsentSdk::LoadForm(std::function<void(const std::string&)> loaded) {
  Later([loaded = std::move(loaded)] {
    State& s = state();
    std::string error;
    // Obtained is turned away here as well, so a form cannot be loaded again once an answer is
    // stored.
    if (s.status != Status::Required)
      error = "no form is needed";
    else if (s.answers.form == "loadError")
      error = "the form could not be loaded";
    s.formLoaded = error.empty();
    if (loaded) loaded(error);
  });
}

void ConsentSdk::ShowForm(std::function<void(const std::string&)> dismissed) {
  State& s = state();
  SdkCallbacks* callbacks = SdkCallbacks::Get();
  if (!s.formLoaded || !callbacks) {
    Later([dismissed = std::move(dismissed)] {
      if (dismissed) dismissed("no form is loaded");
    });
    return;
  }
  // One load serves one showing; a second ShowForm without a new load gets the error above.
  s.formLoaded = false;
  s.formShowing = true;
  callbacks->AfterRealtime(s.answers.formSeconds, [dismissed = std::move(dismissed)] {
    State& now = state();
    now.formShowing = false;
    std::string error;
    // Nothing is stored and the status is left alone, so a form that failed to show can be loaded
    // and tried again.
    if (now.answers.form == "showError") {
      error = now.answers.formError;
    } else {
      const bool accepted = now.answers.form == "accept";
      // A refusal is stored as zeros of the same length, so "111" becomes "000". The key then
      // exists, and later updates that require consent report Obtained.
      Prefs::SetString(kPurposeConsentsKey,
                       accepted ? now.answers.purposeConsents : std::string(now.answers.purposeConsents.size(), '0'));
      now.status = Status::Obtained;
    }
    if (dismissed) dismissed(error);
  });
}

bool ConsentSdk::formShowing() { return state().formShowing; }

void ConsentSdk::RevokeConsent() {
  const std::string given = Prefs::GetString(kPurposeConsentsKey);
  // With nothing stored, eleven zeros are written, the length of the default consent text.
  Prefs::SetString(kPurposeConsentsKey, std::string(given.empty() ? 11 : given.size(), '0'));
  // The text just stored counts as an answer, so the status matches what the next update would
  // find. Unknown and NotRequired are left as they are.
  if (state().status == Status::Required) state().status = Status::Obtained;
}

// The preferences are not touched, so a consent text stored earlier still leads to Obtained at the
// next update that requires consent.
void ConsentSdk::ResetForTesting() { state() = State{}; }

const char* ConsentSdk::StatusName(Status status) {
  switch (status) {
    case Status::Unknown: return "Unknown";
    case Status::NotRequired: return "NotRequired";
    case Status::Required: return "Required";
    case Status::Obtained: return "Obtained";
  }
  return "Unknown";
}

}  // namespace gv
