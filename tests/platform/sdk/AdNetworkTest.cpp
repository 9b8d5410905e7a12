/*
 * Takes an app-open ad from request through showing to closing in each fill mode, with time moved
 * on by stepping a test world, and checks that mode names parse back to their modes. The mode is
 * set before the load request, and the ad is shown only after it has become available.
 */
#include "platform/sdk/AdNetwork.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The fill mode is process-wide: each test puts it back.
class AdNetworkTest : public ::testing::Test {
 protected:
  void TearDown() override { AdNetwork::SetFillMode(AdFillMode::Fill); }
};

struct AppOpenCase {
  AdFillMode mode;
  double loadSeconds;  // 0: never
};

TEST_F(AdNetworkTest, AnAppOpenAdLoadsAfterItsModesDelayAndIsUsedUpByShowing) {
  const AppOpenCase cases[] = {{AdFillMode::Fill, 1.0}, {AdFillMode::Slow, 5.0}, {AdFillMode::NoFill, 0}};
  for (const auto& c : cases) {
    TestWorld caseWorld;  // each case in a world of its own
    AdNetwork::SetFillMode(c.mode);
    AdNetwork& network = *AdNetwork::Get();
    network.LoadAppOpen();
    network.LoadAppOpen();  // a second request while loading changes nothing
    const double wait = c.loadSeconds ? c.loadSeconds : 30.0;
    // Looks on both sides of the load time: Fill has no ad at 0.95 s and one at 1.05 s. NoFill
    // waits about 30 s and has none at either check.
    caseWorld.StepSeconds(wait - 0.05);
    EXPECT_FALSE(network.appOpenAvailable()) << AdFillModeName(c.mode);
    caseWorld.StepSeconds(0.1);
    EXPECT_EQ(network.appOpenAvailable(), c.loadSeconds != 0) << AdFillModeName(c.mode);
    if (!c.loadSeconds) continue;

    int closed = 0;
    EXPECT_TRUE(network.ShowAppOpen([&] { ++closed; }));
    EXPECT_TRUE(network.appOpenShowing());
    EXPECT_FALSE(network.ShowAppOpen()) << "shown twice";
    // The ad stays open until a frame passes; this step closes it and runs the callback once.
    caseWorld.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(network.appOpenShowing() || network.appOpenAvailable());
  }
}

TEST(AdFillModeTest, FillModesAreNamedAsOnTheCommandLine) {
  for (AdFillMode mode : {AdFillMode::Fill, AdFillMode::Slow, AdFillMode::NoFill})
    EXPECT_EQ(ParseAdFillMode(AdFillModeName(mode)), mode);
  // Matching is case-sensitive.
  EXPECT_EQ(ParseAdFillMode("nofill"), AdFillMode::NoFill);
  EXPECT_FALSE(ParseAdFillMode("Fill"));
  EXPECT_FALSE(ParseAdFillMode(""));
}

}  // namespace
}  // namespace gv::test
