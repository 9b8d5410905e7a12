/*
 * Checks two service prompts: the rating prompt called after a victory, and the panel that holds
 * the game while the device is offline. Both tests set process-wide switches, run frames through
 * the fixture's GameWorld, and then read the result from its trace records, the objects' state and
 * the time scale. The cases of a test share one world, so its trace grows from case to case, and
 * the fixture puts the switches back at the end.
 */
#include <gtest/gtest.h>

#include "menus/InternetPanel.hpp"
#include "menus/RateUsPopUp.hpp"
#include "menus/ServiceOverlayBuilder.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/ReviewSdk.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

class RateUsAndConnectivityTest : public ::testing::Test {
 protected:
  // These values outlive the fixture, so without the reset a test that stops half-way would leave
  // the next one offline or with a failing review.
  void TearDown() override {
    ReviewSdk::SetFails(false);
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    GlobalConstant::RateUsPanelLevel = savedRateUsLevel;
  }
  GameWorld world;
  // Read while the fixture is built, before a test body sets its own level.
  int32_t savedRateUsLevel = GlobalConstant::RateUsPanelLevel;
};

TEST_F(RateUsAndConnectivityTest, TheRatingSheetComesAtItsLevelAndTheStorePageWhenItFails) {
  struct Case {
    const char* name;
    int32_t storedGlobalLevel;  // at the result screen, before Next adds one
    bool reviewFails;
    bool launched;
    bool storePage;
  } cases[] = {
      {"at its level", 3, false, true, false},
      {"a level before", 2, false, false, false},
      {"the level after", 4, false, false, false},
      {"at its level, the review failing", 3, true, false, true},
  };
  // The stored level counts as it stands at the result screen: 3 matches, while 2 does not,
  // although Next would make it 3.
  GlobalConstant::RateUsPanelLevel = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReviewSdk::SetFails(c.reviewFails);
    DataSaver::GlobalLevels = c.storedGlobalLevel;
    // The trace is not cleared between cases; these counts mark where this case's records begin.
    const size_t launchesBefore = world.TraceOfKind("review").size();
    const size_t urlsBefore = world.TraceOfKind("openUrl").size();
    auto* prompt = GameObject::Create("RateUsPopUp")->AddComponent<RateUsPopUp>();
    prompt->CallFromGameplay();
    // The launch is due at 1.5 s, so at 1.4 s the request must stand alone; the second wait, up to
    // 2.9 s, covers the launch or the store page.
    world.StepSeconds(1.4);
    auto review = world.TraceOfKind("review");
    ASSERT_GT(review.size(), launchesBefore);
    EXPECT_EQ(review[launchesBefore]["event"], "request") << "every victory prepares a request";
    EXPECT_EQ(review.size(), launchesBefore + 1) << "launched before 1.5 s";
    world.StepSeconds(1.5);
    review = world.TraceOfKind("review");
    int launches = 0;
    for (size_t i = launchesBefore; i < review.size(); ++i)
      if (review[i]["event"] == "launch") {
        ++launches;
        EXPECT_EQ(review[i]["ok"], true);
      }
    EXPECT_EQ(launches, c.launched ? 1 : 0);
    const auto urls = world.TraceOfKind("openUrl");
    ASSERT_EQ(urls.size(), urlsBefore + (c.storePage ? 1 : 0));
    if (c.storePage) {
      EXPECT_EQ(urls.back()["url"], prompt->storeAddress + prompt->applicationId);
    }
    GameObject::Destroy(prompt->gameObject());
    world.Step();
  }
}

TEST_F(RateUsAndConnectivityTest, TheConnectivityPanelHoldsTheGameAndItsOkGivesBackTheScaleItHad) {
  struct Case {
    const char* name;
    void (*before)();
    float scaleAfter;
  } cases[] = {
      {"running", [] {}, 1.0f},
      {"paused", [] { Time::Pause(); }, 0.0f},
      {"in slow motion", [] { Time::SetSlowMotion(0.3f); }, 0.3f},
  };
  ServiceOverlayBuilder::Build();
  world.Step();
  auto* panel = world.world().FindObjectOfType<InternetPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->InternetScreen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Normal speed first, so that c.before alone decides which scale the OK has to give back.
    Time::SetTimeScale(1);
    c.before();
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    world.Step();
    EXPECT_TRUE(panel->InternetScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(world.world().clock().pauseHolds(), 1) << "the panel counts as a pause";

    // Still offline: the network settings open and the panel stays.
    world.Press("InternetOkButton");
    EXPECT_TRUE(panel->InternetScreen->activeSelf());
    const auto settings = world.TraceOfKind("networkSettings");
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(settings.back()["action"], InternetPanel::kWifiSettings);

    // Being online again does not close the panel. The second press does, and a game paused
    // beforehand stays at 0.
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the panel waits for its OK";
    world.Press("InternetOkButton");
    EXPECT_FALSE(panel->InternetScreen->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scaleAfter);
    Time::SetTimeScale(1);
  }
}

}  // namespace
}  // namespace gv::test
