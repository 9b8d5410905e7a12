#include <gtest/gtest.h>

#include "app/ScriptRunner.hpp"
#include "level/GameContent.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/ShopManager.hpp"
#include "menus/content/MenuContent.hpp"
#include "menus/content/ShopLoader.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// A twelve-hour rest begun here ends at 08:30 the next morning, so the countdowns run across
// midnight.
const DateTime kStart(2026, 6, 12, 20, 30, 0);

// The shipped menu on a fixed calendar clock, the shop page open. Frames do not move the clock:
// a test moves it with WallClock::Advance.
class ShopPage : public ::testing::Test {
 protected:
  // The clock is pinned before the menu opens, so the page works out its rests from kStart from
  // the start. The message with errors.front() is evaluated only if Load fails.
  void SetUp() override {
    std::vector<std::string> errors;
    ASSERT_TRUE(MenuContent::Load(ContentCatalogue::DefaultDirectory(), errors)) << errors.front();
    DateTime::SetNowForTesting(kStart);
    OpenMenuAndShop();
  }
  // The pinned clock and the fill mode are process-wide, and a test here may leave ads refused or
  // slow.
  void TearDown() override {
    DateTime::SetNowForTesting(std::nullopt);
    AdNetwork::SetFillMode(AdFillMode::Fill);
  }
  // As after a restart: the menu scene loaded afresh, then the shop page.
  void OpenMenuAndShop() {
    CreateServiceObjects();
    SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
    game.Step(2);
    ASSERT_NE(MainMenuManagerScript::instance.get(), nullptr);
    game.Press("OpenShopButton");
    ASSERT_NE(shop(), nullptr);
  }
  // Needs the menu loaded: OpenMenuAndShop checks the instance before it calls this.
  ShopManager* shop() { return MainMenuManagerScript::instance->shopManager.get(); }
  Text* TextOf(const char* name) {
    GameObject* o = FindScriptObject(name);
    return o ? o->GetComponent<Text>() : nullptr;
  }
  bool Shown(const char* name) {
    GameObject* o = FindScriptObject(name);
    return o && o->activeInHierarchy();
  }
  // An object that is not found counts as not usable; one that is found must carry a Button.
  bool Usable(const char* name) {
    GameObject* o = FindScriptObject(name);
    return o && o->GetComponent<Button>()->IsInteractable();
  }
  // The ladder step lit, -1 for none.
  int LitStep(const std::string& type) {
    // Names are built from the type, so step 2 of the cash ladder is "cashRewardHighlighter_2".
    // The lowest lit step wins.
    for (int i = 0; i < 4; ++i)
      if (Shown(Cat(type, "RewardHighlighter_", i).c_str())) return i;
    return -1;
  }
  // Placement names in the order asked, since the world began. The list keeps growing, so a caller
  // compares from a size noted earlier.
  std::vector<std::string> Placements() {
    std::vector<std::string> out;
    for (const auto& r : game.TraceOfKind("service"))
      if (r["op"] == "Controller.RewardedVideo") out.push_back(r["args"][0]);
    return out;
  }
  // The last attribution earn event: "asset amount source type".
  std::string LastEarn() {
    std::string last;
    for (const auto& r : game.TraceOfKind("service"))
      if (r["op"] == "AnalyticsManager.AdjustAssetEventForCalling" && r["args"][0] == "Asset_Earn") {
        const auto& d = r["args"][1];
        last = Cat(d["asset"].get<std::string>(), " ", d["asset_amount"].get<std::string>(), " ",
                   d["asset_source"].get<std::string>(), " ", d["asset_type"].get<std::string>());
      }
    return last;
  }
  // Closes whichever notice is up, so the next claim starts from the bare page; does nothing when
  // none shows.
  void ClearNotice() {
    if (Shown("RewardGotPanel")) game.Press("ActivateRewardGotPanelButton");
    if (Shown("RemainingAdsPanel")) game.Press("ActivateRemainingAdsPanelButton");
  }

  GameWorld game;
};

// Each ladder pays its four steps, one ad a claim, then rests 12 hours with its countdown; the rest
// survives a restart of the menu and ends at the first one-second check past its end.
TEST_F(ShopPage, EachLadderPaysItsStepsRestsTwelveHoursAndStartsAgain) {
  struct Case {
    std::string type, button;
    // A reference to the live saved value, so c.currency reads the present balance each time it is
    // used.
    IntPref& currency;
    std::vector<int> amounts;
    const char* placement;
  };
  const Case cases[] = {{"cash", "ClaimCashButton", DataSaver::Cash, {750, 1000, 1500, 2500}, "RWD_Cash_Shop_amount"},
                        {"gold", "ClaimGoldButton", DataSaver::Gold, {5, 10, 15, 30}, "RWD_Gold_Shop_amount"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The ladder before this one moved the clock on by 12 hours and a second.
    DateTime::SetNowForTesting(kStart);
    const int before = c.currency;
    const size_t asked = Placements().size();
    int paid = 0;
    for (size_t step = 0; step < c.amounts.size(); ++step) {
      EXPECT_EQ(LitStep(c.type), static_cast<int>(step));
      game.Press(c.button);
      game.Step(2);
      // Running total of the ladder: 750, 1750, 3250, 5750 for cash and 5, 15, 30, 60 for gold.
      paid += c.amounts[step];
      EXPECT_EQ(c.currency - before, paid);
      EXPECT_EQ(TextOf("RewardGotText")->text, Cat("You got ", c.amounts[step], c.type == "cash" ? " Cash!" : " Gold!"));
      EXPECT_EQ(MainMenuManagerScript::instance->cashDisplaytxt->text, std::to_string(DataSaver::Cash.Get()));
      EXPECT_EQ(LastEarn(), Cat(c.type == "cash" ? "Cash " : "Gold ", c.amounts[step], " Shop Timed_Rewarded"));
      ClearNotice();
    }
    const std::vector<std::string> placements = Placements();
    ASSERT_EQ(placements.size() - asked, 4u);
    // The placement carries the amount at its end, as in "RWD_Cash_Shop_amount750".
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(placements[asked + i], Cat(c.placement, c.amounts[i]));

    EXPECT_FALSE(Usable(c.button.c_str()));
    EXPECT_EQ(LitStep(c.type), -1);
    // The calendar moves one second for the text, and 1.05 s of frames let the one-second check
    // run and redraw it: 12 h less 1 s.
    WallClock::Advance(1);
    game.StepSeconds(1.05);
    EXPECT_EQ(TextOf((c.type + "CooldownText").c_str())->text, "Reset in: 11h 59m 59s");
    game.Press(c.button);
    game.Step(2);
    EXPECT_EQ(c.currency - before, paid) << "a resting ladder pays nothing";

    OpenMenuAndShop();  // a restart: the rest is read back from the save
    WallClock::Advance(3600);
    game.StepSeconds(1.05);
    EXPECT_EQ(TextOf((c.type + "CooldownText").c_str())->text, "Reset in: 10h 59m 59s");
    EXPECT_FALSE(Usable(c.button.c_str()));

    // With the 1 s and the hour before, the clock now stands 12 h and 1 s after the last claim,
    // one second past the end.
    WallClock::Advance(11 * 3600);  // the clock past the end: the next check ends the rest
    game.StepSeconds(1.05);
    EXPECT_TRUE(Usable(c.button.c_str()));
    EXPECT_EQ(TextOf((c.type + "CooldownText").c_str())->text, "");
    EXPECT_EQ(LitStep(c.type), 0);
    game.Press(c.button);
    game.Step(2);
    // The ladder has gone back to its first step: cash stands at 5750 + 750 = 6500 above the
    // start.
    EXPECT_EQ(c.currency - before, paid + c.amounts[0]);
    ClearNotice();
  }
}

TEST_F(ShopPage, AThreeAdOfferCountsDownThenPaysAndItsCounterStartsAgain) {
  const char* offer = "ShowRewardedAdButton_Cash5000";
  const int before = DataSaver::Cash;
  // Two of the three ads only count: each press brings the remaining-ads notice and no reward.
  for (const char* remaining : {"2 Ads Remaining!", "1 Ads Remaining!"}) {
    game.Press(offer);
    game.Step(2);
    EXPECT_TRUE(Shown("RemainingAdsPanel"));
    EXPECT_EQ(TextOf("RemainingAdsText")->text, remaining);
    game.Press("ActivateRemainingAdsPanelButton");
    EXPECT_FALSE(Shown("RemainingAdsPanel"));
  }
  EXPECT_EQ(TextOf(Cat(offer, "/OfferProgressText").c_str())->text, "2/3");
  EXPECT_EQ(Prefs::GetInt("cash_5000_AdsWatched"), 2) << "stored as it goes";
  // The third ad completes the offer, pays the 5000 once and sets both the shown and the stored
  // counter back to 0.
  game.Press(offer);
  game.Step(2);
  EXPECT_EQ(DataSaver::Cash - before, 5000);
  EXPECT_EQ(TextOf("RewardGotText")->text, "You got 5000 Cash!");
  EXPECT_TRUE(Shown("CashParticle"));
  EXPECT_FALSE(Shown("GoldParticle"));
  EXPECT_FALSE(Shown("RemainingAdsPanel"));
  EXPECT_EQ(TextOf(Cat(offer, "/OfferProgressText").c_str())->text, "0/3");
  EXPECT_EQ(Prefs::GetInt("cash_5000_AdsWatched"), 0);
  EXPECT_EQ(Placements().back(), "RewardShopItem_Cash5000");
  EXPECT_EQ(LastEarn(), "Cash 5000 Shop Rewarded");
  game.StepSeconds(3.1);
  EXPECT_FALSE(Shown("RewardGotPanel")) << "the notice hides itself after 3 s";
}

// The reward-got notice's hide belongs to the shop page: leaving the page ends it, so it never
// acts on the page shown next, and coming back shows no old notice.
TEST_F(ShopPage, TheRewardNoticeEndsWithItsPage) {
  game.Press("ClaimGoldButton");
  game.Step(2);
  ASSERT_TRUE(Shown("RewardGotPanel"));
  // One second here and three on the settings page make four, so the notice's 3 s run out while
  // another page is open.
  game.StepSeconds(1);
  game.Press("ShopPanel/GoBackButton");
  game.Press("OpenSettingsButton");
  game.StepSeconds(3);
  EXPECT_TRUE(Shown("settingsPanel"));
  game.Press("settingsPanel/GoBackButton");
  game.Press("OpenShopButton");
  EXPECT_FALSE(Shown("RewardGotPanel"));
  EXPECT_FALSE(Shown("GoldParticle"));
}

// With no ad to show, or when a second request takes the place of the first, the claim button the
// first one disabled comes back, and nothing is paid or counted.
TEST_F(ShopPage, AClaimButtonComesBackWhenItsAdWillNotPay) {
  const int cash = DataSaver::Cash;
  // With no fill the button must be usable again and the ladder must stay on its first step, or
  // the player would lose a claim without being paid.
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  game.Press("ClaimCashButton");
  game.Step(2);
  EXPECT_TRUE(Usable("ClaimCashButton"));
  EXPECT_EQ(DataSaver::Cash, cash);
  EXPECT_EQ(DataSaver::ClaimedCashIndex, 0);
  EXPECT_EQ(LitStep("cash"), 0);

  // A slow ad keeps the first request open, so there is still something for the gold offer to
  // replace.
  AdNetwork::SetFillMode(AdFillMode::Slow);
  game.Press("ClaimCashButton");
  EXPECT_FALSE(Usable("ClaimCashButton")) << "disabled while its ad is asked for";
  game.Press("ShowRewardedAdButton_Gold50");
  game.Step(2);
  EXPECT_TRUE(Usable("ClaimCashButton")) << "the gold offer's ad took the cash claim's place";
}

TEST_F(ShopPage, StoredRestsThatDoNotReadOrLieFarAheadEndOrShrinkToOnePeriod) {
  struct Case {
    const char* name;
    std::string stored;  // CashResetTime
    bool resting;
    const char* text;    // after one check, one second on
  };
  // The rest is capped at 12 hours. A time 36 hours ahead is what a full rest looks like after the
  // clock goes back 24; it is cut to 12, and one second later 11h 59m 59s remain.
  const Case cases[] = {
      {"unreadable", "2026-06-12 08:30", false, ""},
      {"an hour to go", kStart.AddSeconds(3600).ToString(), true, "Reset in: 00h 59m 59s"},
      {"the clock turned back a day", kStart.AddSeconds(36 * 3600).ToString(), true, "Reset in: 11h 59m 59s"},
      {"ended a second ago", kStart.AddSeconds(-1).ToString(), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DateTime::SetNowForTesting(kStart);
    DataSaver::wasCashCoolDownActive = true;
    // Written as raw text because the unreadable case cannot be given as a DateTime. Flag and time
    // must both be in place before the menu is loaded again, which is when the page reads them.
    Prefs::SetString(DataSaver::CashResetKey, c.stored);
    OpenMenuAndShop();
    WallClock::Advance(1);
    game.StepSeconds(1.05);
    EXPECT_EQ(shop()->cashCooldown, c.resting);
    EXPECT_EQ(Usable("ClaimCashButton"), !c.resting);
    EXPECT_EQ(TextOf("cashCooldownText")->text, c.text);
    if (c.resting) {
      // The shortened rest is saved too: left as stored, the 36-hour time would still be far over
      // the limit here.
      EXPECT_LE(DataSaver::CashResetTime.Get().SecondsSince(DateTime::Now()), 12 * 3600.0);
    }
  }
}

TEST_F(ShopPage, ARewardPastTheLimitHoldsCashThere) {
  // The first step pays 750, which would go 650 past the largest 32-bit value; the balance has to
  // stop there instead of wrapping to a negative number.
  DataSaver::Cash = INT32_MAX - 100;
  game.Press("ClaimCashButton");
  game.Step(2);
  EXPECT_EQ(DataSaver::Cash, INT32_MAX);
  EXPECT_EQ(MainMenuManagerScript::instance->cashDisplaytxt->text, std::to_string(INT32_MAX));
}

TEST(ShopContent, RefusesOffersThatCouldNeverBeEarnedAndNamesThatCannotNameAButton) {
  // Builds a whole shop document around the part under test, so that a refusal comes from the
  // offers or the cash ladder given.
  const auto doc = [](const std::string& offers, const std::string& cash = "[750]") {
    return R"({"version":1,"offers":[)" + offers + R"(],"cashRewards":)" + cash +
           R"(,"cashCooldownHours":12,"goldRewards":[5],"goldCooldownHours":12})";
  };
  const std::string offer = R"({"name":"Cash5000","itemType":"cash","quantity":5000,"adRequirement":3})";
  struct Case {
    std::string text;
    const char* error;  // nullptr: loads
  };
  // Each error is a piece of text to find in the first message. The last two give only the path,
  // which leaves the wording open. In the duplicate case the second offer, index 1, is the one
  // reported.
  const Case cases[] = {
      {doc(offer), nullptr},
      {doc(R"({"name":"A","itemType":"cash","quantity":5,"adRequirement":0})"),
       "/offers/0/adRequirement: an offer needs 1 to 100 ads, not 0"},
      {doc(offer + "," + offer), "/offers/1/name: the offer name \"Cash5000\" is used twice"},
      {doc(R"({"name":"5000 cash","itemType":"cash","quantity":5,"adRequirement":1})"), "/offers/0/name:"},
      {doc(offer, "[]"), "/cashRewards"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ShopLoader::Parse(c.text, "shop.json");
    if (!c.error) {
      EXPECT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0].ToString());
      continue;
    }
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.errors[0].ToString().find(c.error), std::string::npos) << result.errors[0].ToString();
  }
}

}  // namespace
}  // namespace gv::test
