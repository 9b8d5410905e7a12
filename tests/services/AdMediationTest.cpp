/*
 * Runs the ad services against simulated ad networks and a simulated consent form, and checks who
 * is asked for an ad, when, and what is paid. A test writes its ad or consent settings as JSON,
 * starts the services and steps the world's clock so that loads, retries and callbacks happen.
 * Results are read from the trace records, the shown counters and the reward callbacks. Much of
 * the state is static, such as the save, the consent and the toast count, so tests with several
 * cases reset it or compare with a count taken before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/WallClock.hpp"
#include "platform/device/Device.hpp"
#include "progress/DataSaver.hpp"
#include "services/AdMob.hpp"
#include "services/Controller.hpp"
#include "services/ServicesFixture.hpp"

namespace gv::test {
namespace {

constexpr AdNetworkId kMediation = AdNetworkId::Mediation;
constexpr AdNetworkId kAdmob = AdNetworkId::Admob;

class AdMediationTest : public ServicesTest {
 protected:
  // The wall clock is shared by the whole process. A test that held it must not leave it held for
  // the next, so the system clock comes back even after a failed assertion.
  void TearDown() override {
    WallClock::UseSystem();
    ServicesTest::TearDown();
  }
  // Call it before StartAds, as the tests here do. Anything the text does not mention is left to
  // the Fill mode.
  void AdsJson(const std::string& text) {
    WriteBytes(dataDir / AdSettings::kFileName, text);
    ConfigureServices(dataDir.path(), AdFillMode::Fill);
  }
  // A rewarded request as a revive asks for it: how often it paid and how often "no reward" came.
  struct Outcome {
    int paid = 0, noReward = 0;
  };
  Outcome Revive(double seconds = 1.0) {
    Outcome o;
    // A callback with false adds 100, so it cannot pass for a payment or for silence: a wrong
    // false followed by a true would read 101 instead of 1.
    Controller::RewardedVideo([&](bool granted) { o.paid += granted ? 1 : 100; }, "RevivePlayer_5",
                              [&] { ++o.noReward; });
    world.StepSeconds(seconds);
    return o;
  }
  std::vector<nlohmann::ordered_json> AdRecords(const std::string& event) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& r : world.TraceOfKind("ad"))
      if (r["event"] == event) found.push_back(r);
    return found;
  }
  static bool Has(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

TEST_F(AdMediationTest, AReviveThroughTheFallBackNetworkPaysOnce) {
  // Only the mediation network is told to fail. AdMob still fills, so the one payment must come
  // through it.
  AdsJson(R"({"mediation": {"rewarded": {"mode": "nofill", "failCode": "NetworkError"}}})");
  StartAds();
  const Outcome o = Revive();
  EXPECT_EQ(o.paid, 1);
  EXPECT_EQ(o.noReward, 0);
  const auto events = AdEvents();
  EXPECT_TRUE(Has(events, "mediation rewarded fail RevivePlayer_5"));
  EXPECT_TRUE(Has(events, "admob rewarded show RevivePlayer_5"));
  EXPECT_TRUE(Has(events, "admob rewarded reward RevivePlayer_5"));
  // The mediation network's failure is reported with its load-failure code.
  const auto lines = ReadBytes(dataDir / AnalyticsLog::kFileName);
  EXPECT_NE(lines.find(R"("name":"ad_call")"), std::string::npos);
  EXPECT_NE(lines.find(R"("fail_code":"NetworkError")"), std::string::npos);
  // A late second notice of the same reward pays nothing.
  Controller::ActionVideo(true);
  world.Step();
  EXPECT_EQ(o.paid, 1);
}

TEST_F(AdMediationTest, NoRewardIsPaidForAnAdClosedEarlyOrWhenNeitherNetworkFills) {
  struct Case {
    const char* adsJson;
    bool toast;
  } cases[] = {
      {R"({"mediation": {"rewarded": {"closeEarly": true}}})", false},
      {R"({"mediation": {"rewarded": "nofill"}, "admob": {"rewarded": {"closeEarly": true}}})", false},
      {R"({"all": {"rewarded": "nofill"}})", true},
  };
  // The toast belongs only to the last case, where no ad could be shown. In the first two an ad
  // was shown and closed early, once on each network.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adsJson);
    AdsJson(c.adsJson);
    // The service objects of the case before are destroyed and a frame passes before StartAds, so
    // that two sets do not answer the same request.
    for (auto* go : world.world().objects()) GameObject::Destroy(go);
    world.Step();
    StartAds();
    // The toast count runs on through all cases, so only the difference counts.
    const int toastsBefore = Device::toastCount();
    const Outcome o = Revive();
    EXPECT_EQ(o.paid, 0);
    EXPECT_EQ(o.noReward, 1);
    EXPECT_EQ(Device::toastCount() - toastsBefore, c.toast ? 1 : 0);
    if (c.toast) {
      EXPECT_EQ(Device::lastToast(), AdMob::kNoRewardToast);
    }
    EXPECT_EQ(world.TraceOfKind("adResult").back()["granted"], false);
  }
}

TEST_F(AdMediationTest, FailedLoadsAreRetriedAfterDoublingDelaysCappedAt64Seconds) {
  // The delay is 2 to the power of the attempt, in seconds: attempt 3 waits 8, attempt 6 waits 64,
  // and 7 would be 128 but is capped. Attempt 1000 makes sure that a long outage does not overflow
  // the power.
  const struct {
    int attempt;
    double seconds;
  } delays[] = {{1, 2}, {2, 4}, {3, 8}, {6, 64}, {7, 64}, {40, 64}, {1000, 64}};
  for (const auto& d : delays) EXPECT_EQ(AdsManager::RetryDelay(d.attempt), d.seconds) << d.attempt;

  AdsJson(R"({"mediation": {"interstitial": "nofill"}})");
  StartAds();
  // The first six waits add up to 126 s and each later one takes 64 s, so ten retries fit into 400
  // s. The nine requests asked for below leave some slack and still reach past the cap.
  world.StepSeconds(400);
  std::vector<double> at;
  for (const auto& r : world.TraceOfKind("ad"))
    if (r["network"] == "mediation" && r["format"] == "interstitial" && r["event"] == "request")
      at.push_back(r["rt"].get<double>());
  ASSERT_GE(at.size(), 9u);
  for (size_t i = 1; i < at.size(); ++i) {
    // The gap before request i is the delay of attempt i: 2 s for the first, 32 s for the fifth,
    // 64 s from the sixth on.
    const double expected = std::min(64.0, std::ldexp(1.0, static_cast<int>(i)));
    EXPECT_NEAR(at[i] - at[i - 1], expected, 0.05) << "retry " << i;
  }
  EXPECT_EQ(AdsManager::interFailedCode, AdSettings::kNoFillCode);
}

TEST_F(AdMediationTest, ComingBackIntoFocusShowsTheAppOpenAdButNotAfterTheGamesOwnAdNorAtLevelZero) {
  DataSaver::currentLevel = 4;
  StartAds();
  world.StepSeconds(1.2);  // the app-open ad has loaded
  ASSERT_TRUE(AdMob::IsAppOpenAdAvailable());

  // The game's own rewarded ad takes the focus and gives it back: no app-open ad.
  Revive();
  EXPECT_EQ(AdNetwork::Get()->appOpensShown(), 0);

  // From the home screen at level 0: refused.
  DataSaver::currentLevel = 0;
  Device::SetApplicationFocus(false);
  Device::SetApplicationFocus(true);
  EXPECT_EQ(AdNetwork::Get()->appOpensShown(), 0);
  // The gated record shows that the ad was asked for and refused, which the unchanged count alone
  // would not. It ends in a space because no placement name follows.
  EXPECT_EQ(AdEvents().back(), "admob appOpen gated ");

  // From the home screen at a later level: shown.
  DataSaver::currentLevel = 4;
  Device::SetApplicationFocus(false);
  Device::SetApplicationFocus(true);
  EXPECT_EQ(AdNetwork::Get()->appOpensShown(), 1);
  world.Step(2);
  EXPECT_TRUE(Device::hasFocus());
  EXPECT_EQ(AdNetwork::Get()->appOpensShown(), 1) << "its own close asked for another";
}

TEST_F(AdMediationTest, AnAppOpenAdLoadedMoreThanFourHoursAgoIsDroppedForANewOne) {
  // The clock is held before the ad loads, so the ad's age can be brought to one second on either
  // side of the limit by the two Advance calls.
  WallClock::Hold();
  DataSaver::currentLevel = 4;
  StartAds();
  world.StepSeconds(1.2);
  ASSERT_TRUE(AdMob::IsAppOpenAdAvailable());
  WallClock::Advance(AdMob::APPOPEN_TIMEOUT - 1);
  EXPECT_TRUE(AdMob::IsAppOpenAdAvailable());
  WallClock::Advance(2);
  EXPECT_FALSE(AdMob::IsAppOpenAdAvailable());

  const size_t requests = AdRecords("request").size();
  // Asking for the expired ad shows nothing, but it must send exactly one new app-open request,
  // whose ad is then ready after the usual load time.
  AdsManager::ShowAppOpen();
  EXPECT_EQ(AdNetwork::Get()->appOpensShown(), 0);
  const auto after = AdRecords("request");
  ASSERT_EQ(after.size(), requests + 1);
  EXPECT_EQ(after.back()["format"], "appOpen");
  world.StepSeconds(1.2);
  EXPECT_TRUE(AdMob::IsAppOpenAdAvailable());
}

TEST_F(AdMediationTest, NoNetworkAsksForAnAdBeforeConsentIsSettled) {
  struct Case {
    const char* consentJson;
    double settledBy;   // seconds of real time
    bool personalized;  // what the requests carry
  } cases[] = {
      {R"({"required": true, "form": "accept", "purposeConsents": "1111111111", "formSeconds": 2})", 2.0, true},
      {R"({"required": true, "form": "refuse", "formSeconds": 2})", 2.0, false},
      // A form left up: the networks start after 10 s, not personalised.
      {R"({"required": true, "form": "accept", "formSeconds": 30})", AdsManager::kConsentWaitSeconds, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.consentJson);
    for (auto* go : world.world().objects()) GameObject::Destroy(go);
    world.StepSeconds(31);  // any form of the case before is gone
    // The consent state and the stored purpose consents outlive the service objects. Without
    // clearing both, a case could start with the answer given in the one before.
    UmpManager::ResetForTesting();
    Prefs::DeleteKey(ConsentSdk::kPurposeConsentsKey);
    WriteBytes(dataDir / ConsentSdk::kFileName, c.consentJson);
    // The trace keeps the requests of earlier cases, so this count is also the index at which the
    // records of this case begin.
    const size_t before = AdRecords("request").size();
    const double start = world.world().clock().unscaledTime();
    CreateServiceObjects();
    // Looks 0.1 s before consent is due and again 0.4 s after it. For the form left up, that is
    // 9.9 s and 10.4 s.
    world.StepSeconds(c.settledBy - 0.1);
    EXPECT_EQ(AdRecords("request").size(), before) << "asked before consent was settled";
    world.StepSeconds(0.5);
    const auto requests = AdRecords("request");
    ASSERT_GT(requests.size(), before);
    for (size_t i = before; i < requests.size(); ++i) {
      EXPECT_EQ(requests[i]["personalized"], c.personalized) << requests[i];
      EXPECT_GE(requests[i]["rt"].get<double>() - start, c.settledBy - 0.05);
    }
    // True in all three cases, the refusal and the timeout included: it tells that the wait is
    // over, not that the player agreed.
    EXPECT_TRUE(AdsManager::IsConsentObtained);
  }
}

TEST_F(AdMediationTest, TheSecondNetworksInterstitialsWaitTheirTime) {
  AdsJson(R"({"mediation": {"interstitial": "nofill"}})");
  DataSaver::GlobalLevels = 10;
  StartAds();
  AdsManager::ShowInterstitial("lvlcomplete_10");
  // The two steps stop at 1.4 s and 1.6 s, on either side of the fall-back's wait.
  world.StepSeconds(1.4);
  EXPECT_EQ(AdNetwork::Get()->shown(kAdmob, AdKind::Interstitial), 0) << "the fall-back waits 1.5 s";
  world.StepSeconds(0.2);
  EXPECT_EQ(AdNetwork::Get()->shown(kAdmob, AdKind::Interstitial), 1);
  EXPECT_EQ(AdNetwork::Get()->shown(kMediation, AdKind::Interstitial), 0);

  // The rewarded interstitial only once its timer has reached the constant.
  AdMob& admob = *AdMob::Instance;
  world.Step(2);
  AdMob::RewardedIntAdFrequencyTime = 0;
  admob.ShowRewardedInterstitialAd();
  EXPECT_EQ(AdEvents().back(), "admob rewardedInterstitial gated lvlcomplete_10");
  // Set to exactly the constant, so reaching it is enough and it need not be passed.
  AdMob::RewardedIntAdFrequencyTime = static_cast<float>(GlobalConstant::RewardedIntAdFrequencyTime);
  admob.ShowRewardedInterstitialAd();
  world.StepSeconds(1.1);
  EXPECT_EQ(AdNetwork::Get()->shown(kAdmob, AdKind::RewardedInterstitial), 1);
  world.Step(2);
  EXPECT_LT(AdMob::RewardedIntAdFrequencyTime, 1.0f) << "its close restarts the timers";
}

}  // namespace
}  // namespace gv::test
