/*
 * Checks when the callback of Controller::RewardedVideo runs and how often: under each fill mode,
 * when a second request replaces the first, and when the callback itself asks for another ad.
 * StartAds comes first in each test so that the networks are up and have had their chance to load.
 * Time is counted in frames from the request, and the adResult trace is compared with what the
 * callback saw.
 */
#include <gtest/gtest.h>

#include "services/Controller.hpp"
#include "services/ServicesFixture.hpp"

namespace gv::test {
namespace {

struct RewardedCase {
  AdFillMode mode;
  int framesToGrant;  // after the request; 0: never
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const RewardedCase& c, std::ostream* os) { *os << AdFillModeName(c.mode); }

class RewardedVideoTest : public ServicesTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedVideoTest, TheResultComesOnALaterFrameOrNever) {
  const RewardedCase c = GetParam();
  // Set ahead of StartAds, so that the first ads are already requested under this mode.
  AdNetwork::SetFillMode(c.mode);
  StartAds();
  const double requestedAt = world.world().clock().unscaledTime();

  int grants = 0;
  // A refusal adds 100, so a callback with false can pass neither for a grant nor for silence.
  Controller::RewardedVideo([&](bool granted) { grants += granted ? 1 : 100; }, "RevivePlayer_3");
  EXPECT_EQ(grants, 0) << "answered inside the call";

  // For the mode that never answers, 600 frames are ten seconds, twice the wait of the slow mode.
  const int waited = c.framesToGrant ? c.framesToGrant : 600;
  // Stops one frame before the result is due. For Fill this is Step(0), so the next check still
  // belongs to the request's own frame.
  world.Step(waited - 1);
  EXPECT_EQ(grants, 0) << "answered early";
  world.Step(1);
  EXPECT_EQ(grants, c.framesToGrant ? 1 : 0);
  world.Step(600);
  EXPECT_EQ(grants, c.framesToGrant ? 1 : 0) << "answered twice";

  const auto results = world.TraceOfKind("adResult");
  // A request that never calls back still leaves one record, with granted false.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["placement"], "RevivePlayer_3");
  EXPECT_EQ(results[0]["granted"], c.framesToGrant != 0);
  // A grant is traced when it comes, 300 frames or 5 seconds after the request for Slow; a refusal
  // carries the time of the request itself.
  const double tracedAt = c.framesToGrant ? requestedAt + c.framesToGrant / 60.0 : requestedAt;
  EXPECT_NEAR(results[0]["rt"].get<double>(), tracedAt, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FillModes, RewardedVideoTest,
                         ::testing::Values(RewardedCase{AdFillMode::Fill, 1},
                                           RewardedCase{AdFillMode::Slow, 300},
                                           RewardedCase{AdFillMode::NoFill, 0}),
                         [](const auto& row) { return std::string(AdFillModeName(row.param.mode)); });

TEST_F(ServicesTest, ASecondRequestReplacesTheFirstAndEveryGrantPaysAtMostOnce) {
  StartAds();
  int first = 0, second = 0;
  Controller::RewardedVideo([&](bool) { ++first; }, "buy_Grenade_Gameplay4");
  Controller::RewardedVideo([&](bool) { ++second; }, "buy_MedKit_Gameplay4");
  world.Step(3);
  // The ad on screen answers for the latest request: the pending callback is the second one, and
  // it runs once.
  EXPECT_EQ(first, 0);
  // Both lambdas ignore their argument and only count, so this checks that the callback ran once;
  // the trace below tells which placement it was for.
  EXPECT_EQ(second, 1);
  const auto results = world.TraceOfKind("adResult");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["placement"], "buy_MedKit_Gameplay4");
  // The stored callback is emptied once it has run, so a later result has nothing left to call.
  EXPECT_FALSE(Controller::Instance->customActionVideo);
}

TEST_F(ServicesTest, AResultMayAskForTheNextAd) {
  StartAds();
  int grants = 0;
  // The lambda refers to the variable that holds it, which needs a named std::function with a
  // fixed type; the variable has to outlive the frames stepped below.
  std::function<void(bool)> again = [&](bool) {
    if (++grants < 3) Controller::RewardedVideo(again, "SpinWheel");
  };
  Controller::RewardedVideo(again, "SpinWheel");
  for (int frame = 1; frame <= 3; ++frame) {
    world.Step();
    // A request made inside a callback is answered on the next frame, not within the same one: one
    // grant per step.
    EXPECT_EQ(grants, frame);
  }
  // The third grant asks for nothing more, so the count must stay at 3.
  world.Step(5);
  EXPECT_EQ(grants, 3);
}

}  // namespace
}  // namespace gv::test
