/*
 * Takes AdNetwork through Initialize, Load, Show and close, checking the callbacks and state at
 * each stage. TestWorld supplies the time, so loads answer and ads end as frames are stepped.
 * AdSettings holds, for a network and a format, whether a load fills, how it fails and how long
 * the ad plays; these settings outlive a world, so tests put them back.
 */
#include "platform/sdk/AdNetwork.hpp"

#include <gtest/gtest.h>

#include "platform/device/Device.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

constexpr AdNetworkId kMediation = AdNetworkId::Mediation;
constexpr AdNetworkId kAdmob = AdNetworkId::Admob;

// The settings are process-wide: each test puts them back.
class AdNetworkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    AdNetwork::SetFillMode(AdFillMode::Fill);
    AdSettings::SetWindowed(false);
  }
  // Starts `id` and loads one ad of `kind`; the load's answer ("" when held).
  std::string LoadedAfterStart(AdNetworkId id, AdKind kind, double seconds = 0.1) {
    AdNetwork& network = *AdNetwork::Get();
    network.Initialize(id, true, {});
    world.Step();
    // The marker "none" tells a load that has not answered within `seconds` from one that answered
    // with an empty error.
    std::string answer = "none";
    network.Load(id, kind, true, [&](const std::string& e) { answer = e; });
    world.StepSeconds(seconds);
    return answer;
  }
  TestWorld world;
};

TEST_F(AdNetworkTest, AnAppOpenAdLoadsAfterItsModesDelayAndIsUsedUpByShowing) {
  struct Case {
    AdFillMode mode;
    double loadSeconds;  // 0: never
  };
  for (const Case c : {Case{AdFillMode::Fill, 1.0}, Case{AdFillMode::Slow, 5.0}, Case{AdFillMode::NoFill, 0}}) {
    TestWorld caseWorld;  // each case in a world of its own
    AdNetwork::SetFillMode(c.mode);
    AdNetwork& network = *AdNetwork::Get();
    network.Initialize(kAdmob, false, {});
    caseWorld.Step();
    int answers = 0;
    network.Load(kAdmob, AdKind::AppOpen, false, [&](const std::string&) { ++answers; });
    network.Load(kAdmob, AdKind::AppOpen, false, [&](const std::string&) { ++answers; });  // joins the first
    // The two checks bracket the load time: with Fill no ad at about 0.95 s, one at about 1.05 s.
    // NoFill has no such time and waits 30 s instead; its failed load must still answer both
    // callbacks.
    const double wait = c.loadSeconds ? c.loadSeconds : 30.0;
    caseWorld.StepSeconds(wait - 0.05);
    EXPECT_FALSE(network.appOpenAvailable()) << AdFillModeName(c.mode);
    caseWorld.StepSeconds(0.1);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(network.appOpenAvailable(), c.loadSeconds != 0) << AdFillModeName(c.mode);
    if (!c.loadSeconds) continue;

    int closed = 0;
    // Without a window the ad ends on the next frame, which calls the close callback once; the
    // refused second Show must not disturb that.
    EXPECT_TRUE(network.Show(kAdmob, AdKind::AppOpen, "", {nullptr, [&](bool) { ++closed; }}));
    EXPECT_TRUE(network.appOpenShowing());
    EXPECT_FALSE(Device::hasFocus()) << "a full-screen ad takes the focus";
    EXPECT_FALSE(network.Show(kAdmob, AdKind::AppOpen, "", {})) << "shown twice";
    caseWorld.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Device::hasFocus());
    EXPECT_FALSE(network.appOpenShowing() || network.appOpenAvailable());
  }
}

TEST_F(AdNetworkTest, ARewardedAdPaysAtItsEndUnlessClosedFirst) {
  struct Case {
    const char* name;
    bool closeEarlySetting;
    bool playerCloses;
    bool rewarded;
  };
  for (const Case c : {Case{"played to its end", false, false, true}, Case{"closeEarly", true, false, false},
                       Case{"closed by the player", false, true, false}}) {
    TestWorld caseWorld;
    // Three seconds of play leave room to look in after one, with 3.0 - 1.0 = 2.0 left, and to
    // close by hand before the end.
    AdSettings::Set(kMediation, AdKind::Rewarded, {AdFillMode::Fill, "", c.closeEarlySetting, 3.0});
    AdNetwork& network = *AdNetwork::Get();
    network.Initialize(kMediation, true, {});
    caseWorld.Step();
    network.Load(kMediation, AdKind::Rewarded, true, {});
    caseWorld.Step();
    int rewards = 0, closes = 0;
    bool closedRewarded = false;
    // The first callback counts payouts; the second counts closes and keeps whether the reward was
    // earned.
    ASSERT_TRUE(network.Show(kMediation, AdKind::Rewarded, "SpinWheel",
                             {[&] { ++rewards; }, [&](bool r) { ++closes, closedRewarded = r; }}))
        << c.name;
    caseWorld.StepSeconds(1.0);
    EXPECT_NEAR(network.remainingSeconds(), 2.0, 0.05) << c.name;
    if (c.playerCloses) network.CloseShowing();
    // 1.0 + 2.5 = 3.5 s is past the 3 s ad, so it is over in every case. An ad the player closed
    // must not report a second close when its time runs out.
    caseWorld.StepSeconds(2.5);
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0) << c.name;
    EXPECT_EQ(closes, 1) << c.name;
    EXPECT_EQ(closedRewarded, c.rewarded) << c.name;
    AdNetwork::SetFillMode(AdFillMode::Fill);
  }
}

TEST_F(AdNetworkTest, LoadsFailWithTheirCodeAndANewSettingDropsTheHeldAds) {
  AdSettings::Set(kMediation, AdKind::Interstitial, {AdFillMode::NoFill, "NetworkError", false, -1});
  EXPECT_EQ(LoadedAfterStart(kMediation, AdKind::Interstitial), "NetworkError");
  // A NoFill setting without a code of its own answers kNoFillCode. LoadedAfterStart has already
  // started the network, so the load below needs no Initialize.
  AdSettings::Set(kMediation, AdKind::Interstitial, {AdFillMode::NoFill, "", false, -1});
  AdNetwork& network = *AdNetwork::Get();
  std::string answer = "none";
  network.Load(kMediation, AdKind::Interstitial, true, [&](const std::string& e) { answer = e; });
  world.Step();
  EXPECT_EQ(answer, AdSettings::kNoFillCode);

  AdNetwork::SetFillMode(AdFillMode::Fill);
  network.Load(kMediation, AdKind::Interstitial, true, {});
  world.Step();
  EXPECT_TRUE(network.IsReady(kMediation, AdKind::Interstitial));
  // No step follows this call: the held ad must be gone as soon as the setting changes.
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  EXPECT_FALSE(network.IsReady(kMediation, AdKind::Interstitial)) << "held under the old setting";

  // Only kMediation was started in this test, so kAdmob has two reasons to refuse, no start and no
  // connection, and the answer shows which is checked first. Reachability is restored below
  // because TearDown does not touch it.
  AdNetwork::SetFillMode(AdFillMode::Fill);
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  network.Load(kAdmob, AdKind::Rewarded, true, [&](const std::string& e) { answer = e; });
  world.Step();
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(answer, "NotInitialized") << "a network not started refuses first";
}

TEST_F(AdNetworkTest, AWindowShowsAnAdForItsSecondsAndHeadlessItClosesOnTheNextFrame) {
  AdSettings::SetWindowed(true);
  EXPECT_EQ(AdSettings::PlaySeconds(kMediation, AdKind::Interstitial), AdSettings::kWindowSeconds);
  AdSettings::SetWindowed(false);
  EXPECT_EQ(AdSettings::PlaySeconds(kMediation, AdKind::Interstitial), 0.0);
  // Slow gives an ad a length of its own even without a window, where Fill gives 0.0.
  AdNetwork::SetFillMode(AdFillMode::Slow);
  EXPECT_EQ(AdSettings::PlaySeconds(kMediation, AdKind::Rewarded), AdNetwork::kSlowSeconds);
}

// There is no fixture here, so the test sets Fill at both ends itself. A format takes either a
// bare mode word or an object with more fields, and "all" in place of a network reaches both
// networks checked below.
TEST(AdSettingsTest, AdsJsonSetsSingleNetworksAndFormatsAndARefusedFileChangesNothing) {
  AdSettings::SetAll(AdFillMode::Fill);
  std::string error;
  ASSERT_TRUE(AdSettings::Parse(R"({"mediation": {"rewarded": "nofill"},
                                    "admob": {"rewarded": {"mode": "slow", "closeEarly": true, "seconds": 2}},
                                    "all": {"banner": {"mode": "nofill", "failCode": "Timeout"}}})",
                                "ads.json", error))
      << error;
  EXPECT_EQ(AdSettings::Of(kMediation, AdKind::Rewarded).mode, AdFillMode::NoFill);
  EXPECT_EQ(AdSettings::Of(kMediation, AdKind::Interstitial).mode, AdFillMode::Fill);
  const AdBehaviour& admobRewarded = AdSettings::Of(kAdmob, AdKind::Rewarded);
  EXPECT_EQ(admobRewarded.mode, AdFillMode::Slow);
  EXPECT_TRUE(admobRewarded.closeEarly);
  // The seconds given in the file decide the play time, although the mode is slow.
  EXPECT_EQ(AdSettings::PlaySeconds(kAdmob, AdKind::Rewarded), 2.0);
  EXPECT_EQ(AdSettings::Of(kAdmob, AdKind::Banner).failCode, "Timeout");
  EXPECT_EQ(AdSettings::Of(kMediation, AdKind::Banner).failCode, "Timeout");

  const struct {
    const char* text;
    const char* says;
  } bad[] = {
      {"[1]", "ads.json: not a JSON object"},
      {R"({"unity": {}})", "ads.json: \"unity\" is not a network"},
      {R"({"admob": {"video": "fill"}})", "ads.json: /admob: \"video\" is not a format"},
      {R"({"admob": {"rewarded": "sometimes"}})", "ads.json: /admob/rewarded: takes fill, slow or nofill"},
      {R"({"admob": {"rewarded": {"closeEarly": 1}}})", "/admob/rewarded: \"closeEarly\" takes true or false"},
      {R"({"mediation": {"all": {"seconds": -1}}})", "/mediation/all: \"seconds\" takes a number from 0 to 600"},
  };
  for (const auto& b : bad) {
    // Cleared so that a row cannot pass on the message of the row before.
    error.clear();
    EXPECT_FALSE(AdSettings::Parse(b.text, "ads.json", error)) << b.text;
    EXPECT_NE(error.find(b.says), std::string::npos) << error;
  }
  // NoFill came from the accepted text above; the last bad row names all mediation formats, so a
  // half-applied file could show here.
  EXPECT_EQ(AdSettings::Of(kMediation, AdKind::Rewarded).mode, AdFillMode::NoFill) << "a refused file changed a setting";
  AdSettings::SetAll(AdFillMode::Fill);
}

TEST(AdFillModeTest, FillModesAreNamedAsOnTheCommandLine) {
  for (AdFillMode mode : {AdFillMode::Fill, AdFillMode::Slow, AdFillMode::NoFill})
    EXPECT_EQ(ParseAdFillMode(AdFillModeName(mode)), mode);
  // Matching minds the case: the JSON above takes "fill", and a capital letter is refused.
  EXPECT_FALSE(ParseAdFillMode("Fill"));
  EXPECT_FALSE(ParseAdFillMode(""));
}

}  // namespace
}  // namespace gv::test
