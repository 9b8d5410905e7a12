#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "progress/DataSaver.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/ServicesFixture.hpp"
#include "services/firebasecall.hpp"

namespace gv::test {
namespace {

using json = nlohmann::ordered_json;

// What the analytics file says each back end received: {"backend","name","params"} per line.
std::vector<json> BackendEvents(const std::filesystem::path& file) {
  std::vector<json> events;
  std::istringstream in(ReadBytes(file));
  for (std::string line; std::getline(in, line);) {
    const json l = json::parse(line);
    events.push_back({{"backend", l["backend"]}, {"name", l["name"]}, {"params", l["params"]}});
  }
  return events;
}

json Ev(const char* backend, const std::string& name, json params = json::object()) {
  return {{"backend", backend}, {"name", name}, {"params", std::move(params)}};
}

AdjustEventsData LevelRecord() {
  AdjustEventsData d;
  d.levelNumber = "7";
  d.levelPlaytime = "95";
  d.killCount = "11";
  d.rewardedCount = "2";
  d.interstitalCount = "1";
  d.health_used = "1";
  d.airstrike_used = "0";
  d.grenade_used = "3";
  d.mission_complete_weapon_name = "AK";
  d.rwd_multiplier_used = "1";
  d.rwd_watched_for_health = "0";
  d.rwd_watched_for_airstrike = "1";
  d.rwd_watched_for_grenade = "0";
  d.revive_count = "1";
  d.totalcash = "1500";
  d.totalgold = "20";
  d.checkpoint_id = "3";
  return d;
}

struct EventCase {
  const char* what;
  std::function<void()> call;
  std::vector<json> expected;
};

class AnalyticsEventsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    CreateServiceObjects();
    world.Step();  // the cloud SDK initialises on the first frame
    ASSERT_TRUE(AnalyticsManager::CloudReady());
    startUpEvents_ = BackendEvents(dataDir.path() / AnalyticsLog::kFileName).size();  // the reachability event
  }
  void TearDown() override {
    GlobalConstant::ABTestName = "NULL";
    ServicesTest::TearDown();
  }
  // The events the test raised, after those of the start-up.
  std::vector<json> Events() const {
    std::vector<json> all = BackendEvents(dataDir.path() / AnalyticsLog::kFileName);
    all.erase(all.begin(), all.begin() + static_cast<long>(std::min(startUpEvents_, all.size())));
    return all;
  }

 private:
  size_t startUpEvents_ = 0;
};

TEST_F(AnalyticsEventsTest, DesignAndProgressionEventsCarryEachBackEndsPrefix) {
  const std::vector<EventCase> cases{
      {"button", [] { AnalyticsManager::CustomBtnEvent("Play"); },
       {Ev("cloud", "BTN_Play"), Ev("gameanalytics", "GD_BTN_Play")}},
      {"screen", [] { AnalyticsManager::CustomScreenEvent("Victory"); },
       {Ev("cloud", "SCREEN_Victory"), Ev("gameanalytics", "GD_SCREEN_Victory")}},
      {"other", [] { AnalyticsManager::CustomOtherEvent("ConsentShow"); },
       {Ev("cloud", "Other_ConsentShow"), Ev("gameanalytics", "GD_Other_ConsentShow")}},
      {"video", [] { AnalyticsManager::VideoEvent("SpinWheel"); },
       {Ev("cloud", "ADS_REWARDED_SpinWheel"), Ev("gameanalytics", "ADS_REWARDED_SpinWheel")}},
      {"interstitial", [] { AnalyticsManager::InterstitialEvent("pausescreen_7"); },
       {Ev("cloud", "ADS_INTER_pausescreen_7"), Ev("gameanalytics", "ADS_INTER_pausescreen_7")}},
      {"skip", [] { AnalyticsManager::ProgressionEvent(4, 12); },
       {Ev("cloud", "GD_LVL_Skip12"), Ev("gameanalytics", "GD_LVL_Skip12"),
        Ev("gameanalytics", "12", {{"progression_status", 4}})}},
      {"unknown progression id", [] { AnalyticsManager::ProgressionEvent(9, 2); },
       {Ev("cloud", "2"), Ev("gameanalytics", "2"), Ev("gameanalytics", "2", {{"progression_status", 9}})}},
      {"cloud only", [] { AnalyticsManager::FB_CustomBtnEvent("Shop"); }, {Ev("cloud", "BTN_Shop")}},
      {"game analytics only", [] { AnalyticsManager::GA_CustomOtherEvent("ConsentFail"); },
       {Ev("gameanalytics", "GD_Other_ConsentFail")}},
      {"game analytics progression", [] { AnalyticsManager::GA_ProgressionEvent(2, 5); },
       {Ev("gameanalytics", "GD_LVL_Complete5"), Ev("gameanalytics", "5", {{"progression_status", 2}})}},
  };
  size_t seen = 0;
  for (const auto& c : cases) {
    c.call();
    const auto events = Events();
    ASSERT_GE(events.size(), seen + c.expected.size()) << c.what;
    EXPECT_EQ(std::vector<json>(events.begin() + static_cast<long>(seen), events.end()), c.expected) << c.what;
    seen = events.size();
  }
}

TEST_F(AnalyticsEventsTest, WithoutTheCloudSdkItsProgressionAndRevenueEventsAreSkipped) {
  firebasecall::Instance->firebaseInitialized = false;
  AnalyticsManager::ProgressionEvent(1, 3);
  AnalyticsManager::Revenue_ReportMax({"AppLovin", "unit-1", "BANNER", 0.002}, AdFormat::Banner);
  std::vector<std::string> backends;
  for (const auto& e : Events()) backends.push_back(e["backend"]);
  EXPECT_EQ(backends, (std::vector<std::string>{"gameanalytics", "gameanalytics", "attribution", "attribution"}));
}

TEST_F(AnalyticsEventsTest, AttributionEventsNameTheirParametersInOrderAndLogThemAsABlock) {
  AnalyticsManager::AdjustProgressionEvent(ProgressionType::LevelFail, LevelRecord());
  AnalyticsManager::Adjust_Current_Cover(LevelRecord());

  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], Ev("attribution", "level_finished",
                          {{"adjust_event_name", "level_finished"},
                           {"level", "7"},
                           {"level_play_time", "95"},
                           {"kill_count", "11"},
                           {"rewarded_count", "2"},
                           {"interstitial_count", "1"},
                           {"used_booster_health", "1"},
                           {"used_booster_airstrike", "0"},
                           {"used_booster_grenade", "3"},
                           {"mission_completed_weapon", "AK"},
                           {"multiplier_count", "1"},
                           {"ingame_rewarded_health_count", "0"},
                           {"ingame_rewarded_airstrike_count", "1"},
                           {"ingame_rewarded_grenade_count", "0"},
                           {"revive_count", "1"},
                           {"mission_completed_cash", "1500"},
                           {"mission_completed_gold", "20"},
                           {"level_status", "fail"},
                           {"AB_test", ""}}));
  EXPECT_EQ(events[1]["params"], (json{{"adjust_event_name", "Checkpoint"}, {"level", "7"}, {"checkpoint_id", "3"}}));
  EXPECT_NE(log.All().find("===== ADJUST EVENT: Adjust_CheckpointEvent =====\n"
                           "  - adjust_event_name: Checkpoint\n"
                           "  - level: 7\n"
                           "  - checkpoint_id: 3\n"
                           "==========================================\n"),
            std::string::npos)
      << log.All();
}

TEST_F(AnalyticsEventsTest, TheAbTestParameterIsEmptyOnlyWhileTheNameIsNull) {
  AnalyticsManager::AdjustProgressionEvent(ProgressionType::LevelStart, LevelRecord());
  GlobalConstant::ABTestName = "B";
  AnalyticsManager::AdjustProgressionEvent(ProgressionType::LevelComplete, LevelRecord());
  const auto events = Events();
  EXPECT_EQ(events[0]["params"], (json{{"adjust_event_name", "level_started"}, {"level", "7"}, {"AB_test", ""}}));
  EXPECT_EQ(events[1]["params"]["AB_test"], "B");
  EXPECT_EQ(events[1]["params"]["level_status"], "Success");
}

TEST_F(AnalyticsEventsTest, RevenueReportsFollowTheFormat) {
  DataSaver::GlobalLevels = 9;
  AdsManager::ad_placement_name = "RevivePlayer_9";

  AnalyticsManager::Revenue_ReportMax({"AppLovin", "unit-1", "BANNER", 0.0025}, AdFormat::Banner);
  const auto banner = Events();
  const json cloudParams{{"ad_platform", "AppLovin"}, {"ad_source", "AppLovin"}, {"ad_unit_name", "unit-1"},
                         {"ad_format", "BANNER"},     {"value", 0.0025},        {"currency", "USD"}};
  EXPECT_EQ(banner, (std::vector<json>{
                        Ev("attribution", "ad_revenue",
                           {{"source", "applovin_max_sdk"}, {"revenue", 0.0025}, {"currency", "USD"},
                            {"network", "AppLovin"}, {"ad_unit", "unit-1"}}),
                        Ev("attribution", "ad_impression",
                           {{"adjust_event_name", "ad_impression"}, {"level", "9"}, {"ad_platform", "Applovin"},
                            {"ad_source", "AppLovin"}, {"ad_format", "Banner"}, {"ad_revenue", "0.0025"},
                            {"AB_test", ""}}),
                        Ev("cloud", "ad_impression", cloudParams),
                        Ev("cloud", "paid_ad_impression", cloudParams),
                        Ev("cloud", "Paid_Banner_Lvl9"),
                        Ev("cloud", "Paid_Lvl9"),
                    }));

  // A rewarded ad of the second network: the placement travels, its own currency, micro-units.
  AnalyticsManager::Revenue_ReportAdmob({1500, "EUR"}, AdFormat::Rewarded);
  auto events = Events();
  events.erase(events.begin(), events.begin() + static_cast<long>(banner.size()));
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"ad_revenue", "ad_impression", "ad_impression", "paid_ad_impression",
                                             "Paid_RevivePlayer_9", "Paid_Rew_Lvl9", "Paid_Lvl9"}));
  EXPECT_EQ(events[1]["params"]["ad_revenue"], "0.0015");
  EXPECT_EQ(events[1]["params"]["ad_placement"], "RevivePlayer_9");
  EXPECT_EQ(events[2]["params"]["ad_format"], "Admob_Rewarded");
  EXPECT_EQ(events[2]["params"]["currency"], "EUR");

  // No per-format event for a medium rectangle.
  AnalyticsManager::Revenue_ReportAdmob({1000, "USD"}, AdFormat::MREC);
  EXPECT_EQ(Events().back(), Ev("cloud", "Paid_Lvl9"));
  EXPECT_NE(Events()[Events().size() - 2]["name"], "Paid_MREC_Lvl9");
}

TEST_F(AnalyticsEventsTest, AnAdFailureNamesItsFormatAndPlacement) {
  AdjustEventsData d;
  d.levelNumber = "4";
  d.failCode = "NoFill";
  d.adPlatform = "Applovin";
  d.adFormat = AdFormat::Interstitial;
  d.adUnitName = "inter-1";
  d.placement = "lvlcomplete_4";
  AnalyticsManager::Adjust_AdFailEvent(d);
  EXPECT_EQ(Events().back()["params"],
            (json{{"adjust_event_name", "ad_call"}, {"level", "4"}, {"status", "fail"}, {"fail_code", "NoFill"},
                  {"ad_platform", "Applovin"}, {"ad_format", "Interstitial"}, {"ad_unit_name", "inter-1"},
                  {"ad_placement", "lvlcomplete_4"}, {"AB_test", ""}}));
}

}  // namespace
}  // namespace gv::test
