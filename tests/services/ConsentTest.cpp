#include <gtest/gtest.h>

#include "platform/core/Time.hpp"
#include "services/ServicesFixture.hpp"
#include "services/UmpManager.hpp"

namespace gv::test {
namespace {

class ConsentTest : public ServicesTest {
 protected:
  void Answer(const std::string& consentJson) { WriteBytes(dataDir / ConsentSdk::kFileName, consentJson); }
  void StepUntilGathered() {
    for (int i = 0; i < 600 && UmpManager::IsFetching; ++i) world.Step();
    ASSERT_FALSE(UmpManager::IsFetching);
  }
  void StepUntilFormShows() {
    for (int i = 0; i < 60 && !ConsentSdk::formShowing(); ++i) world.Step();
    ASSERT_TRUE(ConsentSdk::formShowing());
  }
  std::vector<std::string> OtherEvents() const {
    std::vector<std::string> names;
    for (const auto& call : ServiceCalls())
      if (call["op"] == "AnalyticsManager.CustomOtherEvent") names.push_back(call["args"][0]);
    return names;
  }
};

TEST_F(ConsentTest, ThePurposeConsentTextDecidesPersonalisedAds) {
  const struct {
    const char* text;
    bool personalized;
  } cases[] = {
      {"1111111111", true},   {"11111111111", true},
      {"1111011111", true},   // purpose 5 refused
      {"1111111011", true},   // purpose 8 refused
      {"1110111111", false},  // purpose 4 refused
      {"0111111111", false},  {"1111110111", false}, {"1111111101", false}, {"1111111110", false},
      {"111111111", false},  // 9 characters
      {"", false},            {"11111111x1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(UmpManager::PersonalizedFrom(c.text), c.personalized) << c.text;
}

struct Gathering {
  const char* consentJson;  // nullptr: no file
  const char* storedBefore;  // IABTCF_PurposeConsents from an earlier run, or nullptr
  ConsentSdk::Status status;
  bool personalized, eurArea;
  const char* message;
  std::vector<std::string> events;  // besides Internet_Available
  const char* storedAfter;
};

TEST_F(ConsentTest, AGatheringEndsInTheFlagsItsAnswerGives) {
  using S = ConsentSdk::Status;
  const Gathering cases[] = {
      {nullptr, nullptr, S::NotRequired, true, false, "Consent has already been gathered or not required.", {}, ""},
      {R"({"required": true, "form": "accept", "purposeConsents": "1111111111"})", nullptr, S::Obtained, true, true,
       "Consent showed successfully", {"ConsentShow"}, "1111111111"},
      {R"({"required": true, "form": "refuse"})", nullptr, S::Obtained, false, true, "Consent showed successfully",
       {"ConsentShow"}, "00000000000"},
      {R"({"required": true, "form": "accept"})", "0000000000", S::Obtained, false, true,
       "Consent has already been gathered or not required.", {}, "0000000000"},
      // Consent that cannot be determined gives non-personalised ads.
      {R"({"required": true, "form": "loadError"})", nullptr, S::Required, false, false,
       "Failed to load consent form with error: the form could not be loaded", {}, ""},
      {R"({"required": true, "form": "showError", "formError": "dismissed badly"})", nullptr, S::Required, false,
       false, "Failed to show consent form with error: dismissed badly", {"ConsentFail"}, ""},
      {R"({"required": "unknown"})", nullptr, S::Unknown, false, false,
       "Consent has already been gathered or not required.", {}, ""},
      {R"({"updateError": "no network"})", nullptr, S::Unknown, false, false, "no network", {}, ""},
      {R"({"required": 1})", nullptr, S::Unknown, false, false, "'required' is not true, false or \"unknown\"", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.consentJson ? c.consentJson : "no consent.json");
    std::filesystem::remove(dataDir / ConsentSdk::kFileName);
    if (c.consentJson) Answer(c.consentJson);
    Prefs::DeleteKey(ConsentSdk::kPurposeConsentsKey);
    if (c.storedBefore) Prefs::SetString(ConsentSdk::kPurposeConsentsKey, c.storedBefore);
    UmpManager::ResetForTesting();
    UmpManager::isPersonalized = true;  // as a stale answer would leave it
    const size_t tracedBefore = world.TraceOfKind("consent").size();
    const size_t eventsBefore = OtherEvents().size();
    for (auto* go : world.world().objects()) GameObject::Destroy(go);
    world.Step();
    CreateServiceObjects();  // the ad manager gathers when it starts
    world.Step();
    StepUntilGathered();
    EXPECT_EQ(ConsentSdk::consentStatus(), c.status);
    EXPECT_EQ(UmpManager::isPersonalized, c.personalized);
    EXPECT_EQ(UmpManager::isEurArea, c.eurArea);
    EXPECT_EQ(Prefs::GetString(ConsentSdk::kPurposeConsentsKey), c.storedAfter);
    const auto events = OtherEvents();
    std::vector<std::string> consentEvents;
    for (size_t i = eventsBefore; i < events.size(); ++i)
      if (events[i].starts_with("Consent")) consentEvents.push_back(events[i]);
    EXPECT_EQ(consentEvents, c.events);
    const auto traced = world.TraceOfKind("consent");
    ASSERT_EQ(traced.size(), tracedBefore + 1);
    EXPECT_NE(traced.back()["message"].get<std::string>().find(c.message), std::string::npos) << traced.back();
    EXPECT_EQ(traced.back()["personalized"], c.personalized);
  }
}

TEST_F(ConsentTest, ASecondGatheringWhileOneRunsIsDropped) {
  Answer(R"({"required": true, "form": "accept"})");
  int first = 0, second = 0;
  UmpManager::GatherConsent(false, false, [&](ConsentSdk::Status, const std::string&) { ++first; });
  UmpManager::GatherConsent(false, false, [&](ConsentSdk::Status, const std::string&) { ++second; });
  StepUntilFormShows();
  UmpManager::GatherConsent(true, false, [&](ConsentSdk::Status, const std::string&) { ++second; });
  StepUntilGathered();
  world.Step(5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // Once it has ended a new gathering runs (and finds the consent stored).
  UmpManager::GatherConsent(false, false, [&](ConsentSdk::Status status, const std::string&) {
    ++second;
    EXPECT_EQ(status, ConsentSdk::Status::Obtained);
  });
  StepUntilGathered();
  EXPECT_EQ(second, 1);
}

TEST_F(ConsentTest, TheFormCountsAsAPauseAndLeavesTheScaleThePauseOrSlowMotionWants) {
  const struct {
    const char* name;
    std::function<void()> before, whileShowing;
    float after;
  } cases[] = {
      {"running", [] {}, [] {}, 1.0f},
      {"paused before", [] { Time::Pause(); }, [] {}, 0.0f},
      {"paused behind the form", [] {}, [] { Time::Pause(); }, 0.0f},
      {"slow motion still running", [] { Time::SetSlowMotion(0.3f); }, [] {}, 0.3f},
      {"slow motion ended behind the form", [] { Time::SetSlowMotion(0.3f); }, [] { Time::EndSlowMotion(); }, 1.0f},
      {"resumed behind the form", [] { Time::Pause(); }, [] { Time::SetTimeScale(1); }, 1.0f},
  };
  Answer(R"({"required": true, "form": "accept", "formSeconds": 0.5})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteKey(ConsentSdk::kPurposeConsentsKey);
    UmpManager::ResetForTesting();
    Time::SetTimeScale(1);
    c.before();
    UmpManager::GatherConsent(false, false, {});
    StepUntilFormShows();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    c.whileShowing();
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "nothing runs the game behind the form";
    StepUntilGathered();
    EXPECT_FLOAT_EQ(Time::timeScale(), c.after);
  }
}

TEST_F(ConsentTest, WithdrawingTakesBackEveryPurposeForThisRunAndTheNext) {
  Answer(R"({"required": true, "form": "accept", "purposeConsents": "1111111111"})");
  UmpManager::GatherConsent(false, false, {});
  StepUntilGathered();
  ASSERT_TRUE(UmpManager::isPersonalized);
  EXPECT_EQ(UmpManager::StateText(), "Privacy: consent given (tap to withdraw)");

  UmpManager::WithdrawConsent();
  EXPECT_FALSE(UmpManager::isPersonalized);
  EXPECT_EQ(Prefs::GetString(ConsentSdk::kPurposeConsentsKey), "0000000000");
  EXPECT_EQ(UmpManager::StateText(), "Privacy: no consent given");
  EXPECT_EQ(world.TraceOfKind("consent").back()["withdrawn"], true);

  UmpManager::ResetForTesting();  // the next run: no form, the stored refusal holds
  UmpManager::GatherConsent(false, false, {});
  StepUntilGathered();
  EXPECT_EQ(ConsentSdk::consentStatus(), ConsentSdk::Status::Obtained);
  EXPECT_FALSE(UmpManager::isPersonalized);
  EXPECT_FALSE(ConsentSdk::formShowing());
}

TEST_F(ConsentTest, WithdrawingWhereConsentIsNotRequiredStillEndsPersonalisedAds) {
  UmpManager::GatherConsent(false, false, {});
  StepUntilGathered();
  ASSERT_TRUE(UmpManager::isPersonalized);
  EXPECT_EQ(UmpManager::StateText(), "Privacy: consent not required");
  UmpManager::WithdrawConsent();
  UmpManager::UpdateConsentMode();
  EXPECT_FALSE(UmpManager::isPersonalized);
}

}  // namespace
}  // namespace gv::test
