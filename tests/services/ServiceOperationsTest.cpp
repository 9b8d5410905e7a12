/*
 * Checks the calls the game makes for ads and analytics from three sides: the service trace, which
 * records the call and its arguments; the analytics file, which gets a line per back-end event;
 * and the simulated ad network, which tells what was really shown. A call can be traced and still
 * do nothing, for example without service objects or below the start level, so the tests compare
 * the trace with the effect. Tests that need loaded ads begin with StartAds, and the frames
 * stepped between calls let an ad close and the next one load.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "progress/DataSaver.hpp"
#include "services/AdMob.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"
#include "services/ServicesFixture.hpp"

namespace gv::test {
namespace {

using json = nlohmann::ordered_json;

// Sets five fields and leaves the others at their defaults, which the tests rely on when they
// expect an empty totalcash and the format Banner.
AdjustEventsData AssetEarned() {
  AdjustEventsData data;
  data.levelNumber = "12";
  data.asset = "Cash";
  data.asset_amount = "150";
  data.asset_source = "level_finished";
  data.asset_type = "Free";
  return data;
}

// Each line must be a complete JSON value: the parser throws on a cut-off or blank line, which
// fails the test that reads the file.
std::vector<json> ReadLines(const std::filesystem::path& file) {
  std::vector<json> lines;
  std::istringstream in(ReadBytes(file));
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST_F(ServicesTest, EveryOperationIsTracedWithItsArgumentsInCallOrder) {
  StartAds();
  const AdjustEventsData data = AssetEarned();

  // Leaves two records, its own and a VideoEvent with the same placement. With the start-up's
  // event, the 17 calls here make 19 records.
  Controller::RewardedVideo([](bool) {}, "RevivePlayer_4");
  AdsManager::ShowInterstitial("pausescreen_7");
  AdsManager::ShowBanner();
  AdsManager::HideBanner();
  AdsManager::ShowMREC();
  AdsManager::HideMREC();
  AdsManager::ShowAppOpen();
  AnalyticsManager::ProgressionEvent(4, 12);
  AnalyticsManager::VideoEvent("SpinWheel");
  AnalyticsManager::CustomScreenEvent("Screen_Victory");
  AnalyticsManager::CustomBtnEvent("grenadeboughtUsingShop");
  AnalyticsManager::CustomOtherEvent("level_3_cover_2");
  AnalyticsManager::AdjustProgressionEvent(ProgressionType::LevelStart, data);
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Earn, data);
  AnalyticsManager::Adjust_Current_Cover(data);
  AnalyticsManager::Adjust_Asset_Earn_Event(data);
  AnalyticsManager::Adjust_Asset_Balance_Event(data);

  const json record = data.ToJson();
  // Enumerators are traced by name and numbers stay numbers. Calls without arguments need
  // json::array(), because bare braces would not make an empty array. As the JSON type keeps
  // insertion order, the order of the keys is compared too.
  const std::vector<json> expected{
      {{"op", "AnalyticsManager.CustomOtherEvent"}, {"args", {"Internet_Available"}}},  // the start-up's
      {{"op", "Controller.RewardedVideo"}, {"args", {"RevivePlayer_4"}}},
      {{"op", "AnalyticsManager.VideoEvent"}, {"args", {"RevivePlayer_4"}}},  // the request's own event
      {{"op", "AdsManager.ShowInterstitial"}, {"args", {"pausescreen_7"}}},
      {{"op", "AdsManager.ShowBanner"}, {"args", json::array()}},
      {{"op", "AdsManager.HideBanner"}, {"args", json::array()}},
      {{"op", "AdsManager.ShowMREC"}, {"args", json::array()}},
      {{"op", "AdsManager.HideMREC"}, {"args", json::array()}},
      {{"op", "AdsManager.ShowAppOpen"}, {"args", json::array()}},
      {{"op", "AnalyticsManager.ProgressionEvent"}, {"args", {4, 12}}},
      {{"op", "AnalyticsManager.VideoEvent"}, {"args", {"SpinWheel"}}},
      {{"op", "AnalyticsManager.CustomScreenEvent"}, {"args", {"Screen_Victory"}}},
      {{"op", "AnalyticsManager.CustomBtnEvent"}, {"args", {"grenadeboughtUsingShop"}}},
      {{"op", "AnalyticsManager.CustomOtherEvent"}, {"args", {"level_3_cover_2"}}},
      {{"op", "AnalyticsManager.AdjustProgressionEvent"}, {"args", {"LevelStart", record}}},
      {{"op", "AnalyticsManager.AdjustAssetEventForCalling"}, {"args", {"Asset_Earn", record}}},
      {{"op", "AnalyticsManager.Adjust_Current_Cover"}, {"args", {record}}},
      {{"op", "AnalyticsManager.Adjust_Asset_Earn_Event"}, {"args", {record}}},
      {{"op", "AnalyticsManager.Adjust_Asset_Balance_Event"}, {"args", {record}}},
  };
  EXPECT_EQ(ServiceCalls(), expected);

  // The record travels as an object of every field, texts as given and the format by name.
  EXPECT_EQ(record.size(), 31u);
  EXPECT_EQ(record["levelNumber"], "12");
  EXPECT_EQ(record["asset_amount"], "150");
  EXPECT_EQ(record["totalcash"], "");
  EXPECT_EQ(record["adFormat"], "Banner");
  // The key order is part of the trace format: the time leads the record.
  const auto front = world.TraceOfKind("service").front();
  EXPECT_EQ(front.begin().key(), "t");
  EXPECT_EQ(front["kind"], "service");
}

TEST_F(ServicesTest, AnalyticsEventsAreAppendedToTheAnalyticsFileWithTheGameTime) {
  // 30 frames at 60 a second put the clock at 0.5, and the next 30 at 1.0; these are the times
  // expected in the file.
  world.Step(30);
  AnalyticsManager::ProgressionEvent(1, 3);  // no cloud SDK yet: the game analytics' two events
  world.Step(30);
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance, AssetEarned());
  AdsManager::ShowBanner();  // an ad call: traced, but no analytics line

  // One line per back-end event, each with the call's time, operation and arguments.
  const auto lines = ReadLines(dataDir / AnalyticsLog::kFileName);
  // Two lines from the progression event and one from the asset event; the banner call adds none.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (json{{"t", 0.5},
                            {"op", "AnalyticsManager.ProgressionEvent"},
                            {"args", {1, 3}},
                            {"backend", "gameanalytics"},
                            {"name", "GD_LVL_Start3"},
                            {"params", json::object()}}));
  EXPECT_EQ(lines[1]["name"], "3");
  EXPECT_EQ(lines[1]["params"], (json{{"progression_status", 1}}));
  EXPECT_EQ(lines[2]["t"], 1.0);
  EXPECT_EQ(lines[2]["op"], "AnalyticsManager.AdjustAssetEventForCalling");
  // A text followed by an object makes an array of two here, the same shape as the traced
  // arguments.
  EXPECT_EQ(lines[2]["args"], (json{"Asset_Balance", AssetEarned().ToJson()}));
  EXPECT_EQ(lines[2]["backend"], "attribution");
  EXPECT_EQ(lines[2]["name"], "asset_balance");
}

TEST_F(ServicesTest, WithoutServiceObjectsCallsAreTracedAndDoNothingElse) {
  bool called = false;
  Controller::RewardedVideo([&](bool) { called = true; }, "SpinWheel");
  AdsManager::ShowInterstitial("lvlcomplete_9");
  AdsManager::ShowAppOpen();
  // Six seconds is longer than the 300 frames a slow ad takes, so a late callback would have been
  // seen.
  world.StepSeconds(6);

  EXPECT_FALSE(called);
  // Just the three calls themselves: with no service objects there is neither a start-up event nor
  // the video event that normally goes with a rewarded request.
  EXPECT_EQ(ServiceCalls().size(), 3u);
  const auto results = world.TraceOfKind("adResult");
  // The rewarded request is still closed off in the trace, as not granted, even though its
  // callback never runs.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["granted"], false);
  EXPECT_TRUE(world.TraceOfKind("ad").empty());
  EXPECT_EQ(AdNetwork::Get()->interstitialsShown(), 0);
}

// Stored global level, IntAdStartLvl, whether the interstitial shows.
struct GateCase {
  int32_t globalLevel;
  int32_t startLevel;
  bool shown;
};

TEST_F(ServicesTest, InterstitialsShowOnlyFromTheStartLevelOn) {
  StartAds();
  // An ad shows when the stored level is at least the start level: 2 against 3 is refused, 3
  // against 3 is shown. A start level of -1 lets level 5 through, so a negative value does not
  // switch the ads off.
  const GateCase cases[] = {{0, 0, true}, {0, 3, false}, {2, 3, false},
                            {3, 3, true}, {40, 3, true}, {5, -1, true}};
  int shown = 0;
  for (const auto& c : cases) {
    DataSaver::GlobalLevels = c.globalLevel;
    GlobalConstant::IntAdStartLvl = c.startLevel;
    const std::string placement = Cat("lvlcomplete_", c.globalLevel);
    AdsManager::ShowInterstitial(placement);
    // A running total, as the network's counter is never reset between cases: a refused ad must
    // leave it where it was, and four are shown in the end.
    shown += c.shown;
    EXPECT_EQ(AdNetwork::Get()->interstitialsShown(), shown) << c.globalLevel << " against " << c.startLevel;
    // The trace tells a shown ad from a refused one.
    EXPECT_EQ(AdEvents().back(), Cat("mediation interstitial ", c.shown ? "show " : "gated ", placement));
    // Without these frames the next case could find no loaded ad and fail for a reason other than
    // the level.
    world.Step(3);  // closed, and the next one loaded
  }
  EXPECT_EQ(AdsManager::ad_placement_name, "lvlcomplete_5");
}

TEST_F(ServicesTest, AppOpenLoadsAfterASecondAndNeverShowsInTheTutorial) {
  CreateServiceObjects();
  world.Step();  // AdMob starts and asks for an ad
  // One frame and 0.9 seconds: just short of the second that loading takes. The 0.2 seconds that
  // follow pass it.
  world.StepSeconds(0.9);
  EXPECT_FALSE(AdMob::IsAppOpenAdAvailable());
  world.StepSeconds(0.2);
  ASSERT_TRUE(AdMob::IsAppOpenAdAvailable());

  DataSaver::currentLevel = 0;
  AdsManager::ShowAppOpen();
  // The refused call must also leave the loaded ad in place, so that it can still be shown at a
  // later level.
  EXPECT_TRUE(AdMob::IsAppOpenAdAvailable()) << "shown at level 0";

  DataSaver::currentLevel = 2;
  AdsManager::ShowAppOpen();
  // Showing uses the ad up; there is none until the next one has loaded.
  EXPECT_FALSE(AdMob::IsAppOpenAdAvailable());
  EXPECT_EQ(AdNetwork::Get()->appOpensShown(), 1);
  world.StepSeconds(1.2);  // closed on the next frame, then a new one loads
  EXPECT_TRUE(AdMob::IsAppOpenAdAvailable());
}

TEST_F(ServicesTest, BannersFollowTheRemoteSwitchAndTheFill) {
  StartAds();
  AdNetwork& network = *AdNetwork::Get();
  AdsManager::ShowBanner();
  AdsManager::ShowMREC();
  EXPECT_TRUE(network.bannerShowing());
  EXPECT_TRUE(network.mrecShowing());
  AdsManager::HideBanner();
  AdsManager::HideMREC();
  EXPECT_FALSE(network.bannerShowing() || network.mrecShowing());

  GlobalConstant::ShowBanner = false;
  AdsManager::ShowBanner();
  EXPECT_FALSE(network.bannerShowing());

  // The switch goes back on first, so that the missing fill is the one thing that can keep the
  // banner hidden.
  GlobalConstant::ShowBanner = true;
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  AdsManager::ShowBanner();
  AdsManager::ShowMREC();
  EXPECT_FALSE(network.bannerShowing() || network.mrecShowing());
}

TEST_F(ServicesTest, ServiceObjectsAreMadeOnceAndKeptAcrossSceneLoads) {
  SceneManager::Register("Menu", [] { GameObject::Create("MenuRoot"); });
  // The second call must return the objects of the first, not a new set; the static instances have
  // to name the same ones.
  const ServiceObjects first = CreateServiceObjects();
  const ServiceObjects again = CreateServiceObjects();
  EXPECT_EQ(first.adsManager, again.adsManager);
  EXPECT_EQ(first.controller, again.controller);
  EXPECT_EQ(first.analytics, again.analytics);
  EXPECT_EQ(AdsManager::Instance.get(), first.adsManager);
  EXPECT_EQ(Controller::Instance.get(), first.controller);
  EXPECT_EQ(AnalyticsManager::instance.get(), first.analytics);
  EXPECT_EQ(first.adsManager->admob.get(), AdMob::Instance.get());
  EXPECT_FALSE(first.adsManager->isEditor);

  SceneManager::LoadScene("Menu");
  // The load needs frames to be carried out; only then can the checks show that the objects
  // survived it.
  world.Step(2);
  EXPECT_EQ(AdsManager::Instance.get(), first.adsManager);
  EXPECT_EQ(Controller::Instance.get(), first.controller);
  EXPECT_EQ(AnalyticsManager::instance.get(), first.analytics);
  // Guards against a second manager being made next to the kept one, which the instance pointer
  // alone would not reveal.
  EXPECT_EQ(world.world().FindObjectsOfType<AdsManager>().size(), 1u);
}

}  // namespace
}  // namespace gv::test
