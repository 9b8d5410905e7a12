#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "level/GameContent.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuDump.hpp"
#include "menus/SpinWheelController.hpp"
#include "menus/content/MenuContent.hpp"
#include "menus/content/SpinWheelLoader.hpp"
#include "platform/math/Random.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Wheel = SpinWheelController;

const DateTime kNow(2026, 3, 10, 12, 0, 0);

// The shipped menu with the shipped wheel, on a clock fixed at kNow, past its first frame.
class SpinWheelScene : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!MenuContent::loaded()) {
      std::vector<std::string> errors;
      ASSERT_TRUE(MenuContent::Load(ContentCatalogue::DefaultDirectory(), errors)) << errors.front();
    }
    random_ = Random::state();
    DateTime::SetNowForTesting(kNow);
  }
  void TearDown() override {
    DateTime::SetNowForTesting(std::nullopt);
    Random::SetState(random_);
  }

  // Stored values go in before the menu is loaded, as a save from an earlier run would be.
  Wheel& LoadMenu(bool openWheel = true) {
    CreateServiceObjects();
    SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
    game().Step(2);
    EXPECT_NE(Wheel::instance.get(), nullptr);
    if (openWheel) menu().OpenSpinWheel();
    game().Step();
    return wheel();
  }
  Wheel& wheel() { return *Wheel::instance.get(); }
  MainMenuManagerScript& menu() { return *MainMenuManagerScript::instance.get(); }
  std::string TextOf(const Handle<Text>& t) { return t ? t->text : "(none)"; }

  // The next spin lands on `sector`: the seed whose first pick of eight is that sector.
  void NextSpinLandsOn(int sector) {
    for (uint32_t seed = 0; seed < 1000; ++seed) {
      Random::InitState(seed);
      if (Random::Range(0, 8) != sector) continue;
      Random::InitState(seed);
      return;
    }
    FAIL() << "no seed picks sector " << sector;
  }
  // Steps until the wheel stops turning (at most 10 s); the frames it took.
  int StepUntilLanded() {
    int frames = 0;
    while (wheel().isSpinning && frames < 600) {
      game().Step();
      ++frames;
    }
    return frames;
  }
  size_t Ticks() {
    size_t n = 0;
    for (const auto& r : game().TraceOfKind("sound")) n += r["source"] == "SpinWheelSound";
    return n;
  }
  size_t AdRequests() {
    size_t n = 0;
    for (const auto& r : game().TraceOfKind("service")) n += r["op"] == "Controller.RewardedVideo";
    return n;
  }

  GameWorld& game() { return *game_; }
  // A new world and save, for one more case of a table.
  void Fresh() {
    game_.reset();
    game_ = std::make_unique<GameWorld>();
  }

  std::unique_ptr<GameWorld> game_ = std::make_unique<GameWorld>();
  RandomSource::State random_{};
};

// The turn of a spin, where it rests, the sector under the pointer and the countdown text.
TEST(SpinWheelRules, TurnRestSectorAndCountdownTables) {
  struct Turn {
    double start;
    int index;
    double turn, rest;
  };
  for (const Turn& c : {Turn{0, 0, 1440, 0}, Turn{0, 2, 1710, -270}, Turn{0, 7, 1485, -45},
                        // From where a wheel closed mid-spin rested: it still lands on the sector.
                        Turn{-270, 2, 1440, -270}, Turn{-270, 0, 1530, 0}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << ", index " << c.index);
    EXPECT_DOUBLE_EQ(Wheel::TotalTurn(c.start, c.index, 4), c.turn);
    EXPECT_DOUBLE_EQ(Wheel::RestAngle(c.index), c.rest);
    EXPECT_EQ(Wheel::SectorOf(c.start - c.turn), Wheel::SectorOf(c.rest));
  }
  const std::pair<double, int> sectors[] = {{0, 0}, {-0.01, 7}, {-270, 2}, {45, 1}, {-1710, 2}, {720, 0}};
  for (const auto& [angle, sector] : sectors) EXPECT_EQ(Wheel::SectorOf(angle), sector) << angle;
  const std::pair<double, const char*> countdowns[] = {
      {8 * 3600, "08:00:00"}, {3599.99, "00:59:59"}, {0, "00:00:00"}, {-5, "00:00:00"}, {7 * 3600 + 61, "07:01:01"}};
  for (const auto& [seconds, text] : countdowns) EXPECT_EQ(Wheel::Countdown(seconds), text) << seconds;
}

TEST_F(SpinWheelScene, AFreeSpinTurnsTicksLandsPaysAndStartsTheCycle) {
  Wheel& w = LoadMenu();
  EXPECT_EQ(TextOf(w.timerTextInPanel), "Free Spin Available!");
  EXPECT_EQ(TextOf(w.timerTextONMM), "Spin Available!");
  EXPECT_EQ(TextOf(w.spinCounterText), "1/1");
  EXPECT_EQ(TextOf(w.rewardTexts[2]), "x" + std::to_string(w.rewards[2].amount));
  EXPECT_FALSE(GameObject::Find("RewardedAdSimulatedButton")) << "a test aid without --test-aids";
  const int grenades = DataSaver::GrenadeCount;

  NextSpinLandsOn(2);
  game().Press("SpinButton");
  ASSERT_TRUE(w.isSpinning);
  EXPECT_FALSE(w.CrossBtn->activeSelf());
  EXPECT_EQ(DataSaver::SpinCount, 1);
  EXPECT_EQ(std::string(DataSaver::SpinTime), kNow.ToString());
  const auto spins = game().TraceOfKind("spin");
  ASSERT_EQ(spins.size(), 1u);
  EXPECT_EQ(spins[0]["index"], 2);
  const double seconds = spins[0]["seconds"];
  EXPECT_GE(seconds, 3);
  EXPECT_LE(seconds, 5);

  // The turn: 1710 degrees from 0, a tick at each of the 38 boundaries passed, then the hold.
  game().StepSeconds(seconds);
  EXPECT_EQ(Ticks(), 38u);
  EXPECT_DOUBLE_EQ(w.angle, -270);
  EXPECT_TRUE(w.isSpinning) << "holds a second on its sector";
  EXPECT_EQ(DataSaver::GrenadeCount, grenades);
  StepUntilLanded();
  EXPECT_EQ(DataSaver::GrenadeCount, grenades + w.rewards[2].amount);
  EXPECT_TRUE(w.rewardPopup->activeSelf());
  EXPECT_EQ(TextOf(w.popupText), w.rewards[2].rewardName + " x" + std::to_string(w.rewards[2].amount));
  EXPECT_TRUE(w.CrossBtn->activeSelf());

  // The pop-up goes by itself; the wheel stands at 0, the next spin costs an ad, 8 h to wait.
  game().StepSeconds(w.autoDisableDelay + 0.1);
  EXPECT_FALSE(w.rewardPopup->activeSelf());
  EXPECT_EQ(w.angle, 0);
  EXPECT_EQ(TextOf(w.spinCounterText), "0/1");
  EXPECT_EQ(w.spinButton->gameObject()->GetComponent<Image>()->sprite, w.watchAdSprite);
  EXPECT_TRUE(w.spinButton->interactable);
  EXPECT_EQ(TextOf(w.timerTextInPanel), "08:00:00");
  EXPECT_EQ(TextOf(w.timerTextONMM), "08:00:00");
  EXPECT_EQ(Ticks(), 38u);
  const auto dump = DumpMenu()["wheel"];
  EXPECT_EQ(dump, (nlohmann::ordered_json{{"angle", 0.0}, {"isSpinning", false}, {"index", 2}, {"currentSpins", 1}}));
}

// What each reward name pays: only the four upper-case names, currency additions saturating.
TEST_F(SpinWheelScene, PaysByTheRewardNameOnly) {
  Wheel& w = LoadMenu();
  struct Case {
    const char* name;
    int32_t cash, gold, grenades, airstrikes;  // before; the expected after is before + the pay
    int32_t payCash, payGold, payGrenades, payAirstrikes;
  };
  const Case cases[] = {
      {"CASH", 10, 0, 3, 2, 100, 0, 0, 0},   {"GOLD", 0, 7, 3, 2, 0, 100, 0, 0},
      {"GRENADE", 0, 0, 3, 2, 0, 0, 100, 0}, {"AIRSTRIKE", 0, 0, 3, 2, 0, 0, 0, 100},
      {"Cash", 10, 7, 3, 2, 0, 0, 0, 0},     {"CASH", INT_MAX - 10, 0, 3, 2, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSaver::Cash = c.cash;
    DataSaver::Gold = c.gold;
    DataSaver::GrenadeCount = c.grenades;
    DataSaver::AirstrikeCount = c.airstrikes;
    w.ShowReward({c.name, "cash_icon", 100, Color::white});
    EXPECT_EQ(DataSaver::Cash, c.cash + c.payCash);
    EXPECT_EQ(DataSaver::Gold, c.gold + c.payGold);
    EXPECT_EQ(DataSaver::GrenadeCount, c.grenades + c.payGrenades);
    EXPECT_EQ(DataSaver::AirstrikeCount, c.airstrikes + c.payAirstrikes);
    EXPECT_EQ(TextOf(w.popupText), std::string(c.name) + " x100") << "shown even when it pays nothing";
    if (c.payCash || c.payGold) {
      EXPECT_EQ(TextOf(menu().cashDisplaytxt), std::to_string(DataSaver::Cash.Get()));
    }
    w.HideRewardPopup();
  }
}

TEST_F(SpinWheelScene, APressWhileTurningDoesNothingAndTheNextSpinCostsAnAd) {
  Wheel& w = LoadMenu();
  game().Press("SpinButton");
  ASSERT_TRUE(w.isSpinning);
  w.OnSpinButtonPressed();
  game().Step();
  EXPECT_EQ(game().TraceOfKind("spin").size(), 1u);
  EXPECT_EQ(AdRequests(), 0u) << "a press during the spin asked for an ad";
  StepUntilLanded();
  w.HideRewardPopup();

  game().Press("SpinButton");
  EXPECT_EQ(AdRequests(), 1u);
  for (const auto& r : game().TraceOfKind("service"))
    if (r["op"] == "Controller.RewardedVideo") {
      EXPECT_EQ(r["args"][0], "SpinWheel");
    }
  game().Step(5);  // the stand-in fills and grants on a later frame
  EXPECT_TRUE(w.isSpinning);
  EXPECT_EQ(game().TraceOfKind("spin").size(), 2u);
  EXPECT_EQ(DataSaver::SpinCount, 1) << "back to 0 for the ad, then 1 again";
}

// The pop-up closed by its button: its pending auto-hide must not fire into the next spin.
TEST_F(SpinWheelScene, AnEarlyCloseOfThePopUpCancelsItsAutoHide) {
  Wheel& w = LoadMenu();
  game().Press("SpinButton");
  StepUntilLanded();
  ASSERT_TRUE(w.rewardPopup->activeSelf());
  game().Press("popupCloseButton");
  w.RewardedAdSimulated();
  ASSERT_TRUE(w.isSpinning);
  game().StepSeconds(w.autoDisableDelay + 0.2);
  EXPECT_TRUE(w.isSpinning);
  EXPECT_FALSE(w.spinButton->interactable) << "a stale hide made the spin button live mid-spin";
  EXPECT_FALSE(w.rewardPopup->activeSelf());
}

// Closing the panel during the turn or the hold pays that spin at once, once, and the wheel
// rests on its sector with the cycle's countdown running.
TEST_F(SpinWheelScene, ClosingThePanelMidSpinPaysAtOnceAndRestsOnTheSector) {
  for (const bool holding : {false, true}) {
    SCOPED_TRACE(holding ? "holding on its sector" : "turning");
    Fresh();
    Wheel& w = LoadMenu();
    const int grenades = DataSaver::GrenadeCount;
    NextSpinLandsOn(2);
    game().Press("SpinButton");
    game().StepSeconds(1);
    while (holding && w.isSpinning && w.angle != -270) game().Step();
    ASSERT_TRUE(w.isSpinning);
    menu().GoBack();
    game().Step(2);
    EXPECT_FALSE(w.isSpinning);
    EXPECT_EQ(DataSaver::GrenadeCount, grenades + w.rewards[2].amount);
    EXPECT_DOUBLE_EQ(w.angle, -270);
    EXPECT_FALSE(w.rewardPopup->activeSelf());
    EXPECT_TRUE(w.CrossBtn->activeSelf());
    EXPECT_TRUE(w.spinButton->interactable);
    EXPECT_EQ(TextOf(w.timerTextONMM), "08:00:00");
    game().StepSeconds(8);
    EXPECT_EQ(DataSaver::GrenadeCount, grenades + w.rewards[2].amount) << "paid twice";
    EXPECT_DOUBLE_EQ(w.angle, -270);
  }
}

// The stored cycle read at the menu's start.
TEST_F(SpinWheelScene, StoredSpinTimeAndCount) {
  struct Case {
    const char* name;
    std::string spinTime;
    int spinCount;
    const char* panelText;
    int currentSpins;
    std::string storedAfter;
  };
  const Case cases[] = {
      {"none yet", "", 0, "Free Spin Available!", 0, ""},
      {"2 h ago", kNow.AddSeconds(-2 * 3600).ToString(), 1, "06:00:00", 1, kNow.AddSeconds(-2 * 3600).ToString()},
      {"9 h ago", kNow.AddSeconds(-9 * 3600).ToString(), 1, "Free Spin Available!", 0, ""},
      {"not a date-time: a finished cycle", "13/45/2026 99:00:00", 1, "Free Spin Available!", 0, ""},
      {"after now (the clock was set back)", kNow.AddSeconds(5 * 3600).ToString(), 1, "08:00:00", 1, kNow.ToString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    DataSaver::SpinTime = c.spinTime;
    DataSaver::SpinCount = c.spinCount;
    Wheel& w = LoadMenu();
    EXPECT_EQ(TextOf(w.timerTextInPanel), c.panelText);
    EXPECT_EQ(w.currentSpins, c.currentSpins);
    EXPECT_EQ(TextOf(w.spinCounterText), c.currentSpins ? "0/1" : "1/1");
    if (!c.storedAfter.empty()) {
      EXPECT_EQ(std::string(DataSaver::SpinTime), c.storedAfter);
    }
  }
}

// The countdown runs on the main page while the panel is closed, never shows more than one
// cycle when the clock goes back, and frees the spin when it ends.
TEST_F(SpinWheelScene, TheCountdownOnTheMainPageHoldsToOneCycleAndEnds) {
  DataSaver::SpinTime = kNow.AddSeconds(-2 * 3600).ToString();
  DataSaver::SpinCount = 1;
  Wheel& w = LoadMenu(false);
  EXPECT_EQ(TextOf(w.timerTextONMM), "06:00:00");
  DateTime::SetNowForTesting(kNow.AddSeconds(-3 * 3600));
  game().Step();
  EXPECT_EQ(TextOf(w.timerTextONMM), "08:00:00") << "a clock turned back lengthened the wait past 8 h";
  EXPECT_EQ(w.currentSpins, 1);
  DateTime::SetNowForTesting(kNow.AddSeconds(5 * 3600 - 1));
  game().Step();
  EXPECT_EQ(TextOf(w.timerTextONMM), "00:00:01");
  DateTime::SetNowForTesting(kNow.AddSeconds(5 * 3600));
  game().Step();
  EXPECT_EQ(TextOf(w.timerTextONMM), "Spin Available!");
  EXPECT_EQ(w.currentSpins, 0);
  EXPECT_EQ(DataSaver::SpinCount, 0);
}

TEST(SpinWheelContent, TheShippedWheelLoadsAndBrokenOnesAreRefused) {
  const auto shipped = SpinWheelLoader::Load(ContentCatalogue::DefaultDirectory() / SpinWheelLoader::kRelativePath);
  ASSERT_TRUE(shipped) << shipped.errors.front().ToString();
  EXPECT_EQ(shipped.value->rewards.size(), 8u);

  auto wheel = [](int rewards, const std::string& first) {
    std::string list = first;
    for (int i = 1; i < rewards; ++i) list += R"(, {"rewardName": "GOLD", "amount": 5})";
    return R"({"version": 1, "rewards": [)" + list + "]}";
  };
  const std::string ok = R"({"rewardName": "CASH", "amount": 100})";
  struct Case {
    std::string text;
    const char* pointer;
    const char* words;
  };
  const Case cases[] = {
      {wheel(7, ok), "/rewards", "exactly 8 entries"},
      {wheel(9, ok), "/rewards", "exactly 8 entries"},
      {wheel(8, R"({"rewardName": "CASH", "amount": 0})"), "/rewards/0/amount", ""},
      {wheel(8, R"({"rewardName": "", "amount": 5})"), "/rewards/0/rewardName", ""},
      {wheel(8, R"({"amount": 5})"), "/rewards/0/rewardName", ""},
      {R"({"version": 1, "fullSpins": 4})", "/rewards", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = SpinWheelLoader::Parse(c.text, "spin_wheel.json");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.errors.front().file, "spin_wheel.json");
    EXPECT_EQ(result.errors.front().pointer, c.pointer);
    EXPECT_NE(result.errors.front().message.find(c.words), std::string::npos) << result.errors.front().message;
  }
  EXPECT_TRUE(SpinWheelLoader::Parse(wheel(8, ok), "spin_wheel.json"));
}

}  // namespace
}  // namespace gv::test
