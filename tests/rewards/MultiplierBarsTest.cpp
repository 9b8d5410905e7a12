/*
 * Runs the two reward multiplier bars, the sweeping arrow and the stepping arrow, through a won
 * level on the shipped result screen. BarScene prepares the cash and the controller, shows the
 * bar, and presses the reward button through injected touches. From there the tests follow the
 * rewarded ad, the payout, the texts and the move to the next level, by stepping frames. Both bars
 * pay the base times the selected field's multiplier, but they differ in how the arrow stops and
 * in what they report. Refused ads and the coin sound cooldown are checked on both.
 */
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "rewards/MultiplierBar.hpp"
#include "rewards/RewardScreen.hpp"
#include "rewards/SmoothMultiplierArrow.hpp"

namespace gv::test {
namespace {

using Kind = RewardBarsDef::MultiplierKind;

const LevelDef kOneStop = Level({Stop(1, 1)});

// A won level on the shipped result screen: the count-up has paid `base` cash (all the player
// has) when the victory flow shows the multiplier bar.
struct BarScene {
  ControllerScene scene;
  RewardScreen screen;
  GameplayHandler* gh = nullptr;

  // The level numbers and bar kind are set before the scene is built, and the reward and cash
  // before the bar object is activated, since the bar takes its base reward from the controller.
  // Cash equals the base here, so a payout of base times multiplier minus base leaves exactly the
  // multiplied amount.
  explicit BarScene(Kind kind, int base = 100) {
    DataSaver::currentLevel = 4;
    DataSaver::GlobalLevels = 9;
    screen.bars.multiplierImplementation = kind;
    // Builds the result screen before the controller starts. The lambda captures this, so a
    // BarScene has to stay where it was constructed.
    scene.beforeStart = [this](ControllerScene& s) { screen.BuildInto(*s.gh); };
    scene.Build(kOneStop);
    gh = scene.gh;
    gh->TotalRewardPrivate = base;
    DataSaver::Cash = base;
    screen.ShowResults();
    gh->MultiplierBarObj->SetActive(true);
    scene.tw.Step();
  }

  template <class Bar>
  Bar* bar() const {
    return gh->MultiplierBarObj->GetComponent<Bar>();
  }
  Button* button() const { return screen.ui.Component<Button>("RewardMultiplyButton"); }
  std::string buttonText() const { return screen.text("RewardMultiplyText")->text; }
  // A finger on the reward button, as a player presses it.
  void PressReward() {
    // The touch goes through the input system at the button's centre instead of calling the
    // handler, so a button that is hidden or misplaced fails the test. The frames stepped
    // afterwards let the press be handled.
    const Rect r = button()->rectTransform()->ScreenRect();
    Input::InjectDown(7, {r.x + r.width / 2, r.y + r.height / 2});
    Input::InjectUp(7);
    scene.tw.Step(2);
  }
  template <class Done>
  bool StepUntil(Done done, double seconds = 5) {
    // Counts 60 frames to the second, so the default limit is 300 frames. The condition is tested
    // before each frame and once more for the result, so it must have no side effects; if it
    // already holds, no time passes.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) scene.tw.Step();
    return done();
  }
  float arrowX() const { return screen.ui.Get("MultiplierArrow")->transform()->localPosition().x; }
  float fieldX(int i) const {
    return screen.ui.Get("MultiplierField" + std::to_string(i))->transform()->localPosition().x;
  }
};

// [SECTION] The sweeping arrow

TEST(SmoothMultiplierArrow, StoppedOverTheMiddlePaysFiveTimesTheLevelCashAndLeaves4SecondsLater) {
  BarScene s(Kind::SmoothMultiplierArrow);
  auto* bar = s.bar<SmoothMultiplierArrow>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->baseReward, 100);
  // Field 2 is the middle one and multiplies by 5, so a base of 100 puts 500 on the button.
  ASSERT_TRUE(s.StepUntil([&] { return bar->currentIndex == 2; }));
  EXPECT_EQ(s.buttonText(), "500");
  s.PressReward();
  EXPECT_EQ(bar->currentIndex, 2);
  EXPECT_FALSE(s.button()->interactable);
  const float stoppedAt = s.arrowX();
  ASSERT_TRUE(s.StepUntil([&] { return bar->paid(); }));
  EXPECT_EQ(s.arrowX(), stoppedAt);  // the sweep was killed where the button stopped it

  // The name of the ad placement passed to the service.
  EXPECT_EQ(s.scene.ServiceCalls("Controller.RewardedVideo").back()[0], "RewardMultiplied4");
  EXPECT_EQ(DataSaver::Cash, 500);  // 400 on top of the 100 the count-up paid
  EXPECT_EQ(s.gh->TotalRewardPrivate, 500);
  EXPECT_EQ(s.gh->totalmultiplierBarUsed, 1);
  EXPECT_EQ(s.gh->totalRewardedAdsWatched, 1);
  EXPECT_TRUE(s.screen.ui.Get("ParticlePanel")->activeSelf());
  EXPECT_EQ(s.screen.text("ParticlePanelAmountText")->text, "You Got 500 Cash");
  EXPECT_EQ(s.gh->CashCurrencyText->text, "500");
  const auto events = s.scene.ServiceCalls("AnalyticsManager.AdjustAssetEventForCalling");
  // Two events at this moment. The level's own report comes later as the third, which is why index
  // 2 is read further down.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0][0], "Asset_Earn");
  // This is the global level set by the scene, 9, and not the current level, 4.
  EXPECT_EQ(events[0][1]["levelNumber"], "9");
  EXPECT_EQ(events[0][1]["asset_amount"], "500");
  EXPECT_EQ(events[0][1]["asset_source"], "Reward_Multiplier_Bar");
  EXPECT_EQ(events[0][1]["asset_type"], "Rewarded");
  EXPECT_EQ(events[1][0], "Asset_Balance");
  EXPECT_EQ(events[1][1]["totalcash"], "500");

  s.scene.tw.StepSeconds(1.1);
  // The total is read a little after the payout, while the cash counter was already at 500 when
  // the bar had paid.
  EXPECT_EQ(s.gh->TotalRewardText->text, "500");
  // The selected field stays marked.
  EXPECT_FLOAT_EQ(bar->multiplierObjects[2]->localScale().x, SmoothMultiplierArrow::kSelectedScale);
  EXPECT_FLOAT_EQ(bar->multiplierObjects[1]->localScale().x, 1.0f);
  s.scene.tw.StepSeconds(2.7);
  // Brackets the delay of 4 s: 1.1 + 2.7 = 3.8 s after the payout nothing has been requested, and
  // at 4.1 s it has.
  EXPECT_FALSE(s.gh->nextRequested());
  s.scene.tw.StepSeconds(0.3);
  EXPECT_TRUE(s.gh->nextRequested());
  EXPECT_EQ(DataSaver::GlobalLevels, 10);
  // The level's report carries the multiplied cash.
  EXPECT_EQ(s.scene.ServiceCalls("AnalyticsManager.AdjustAssetEventForCalling")[2][1]["asset_amount"], "500");
  // Further waiting must neither advance the level nor pay a second time.
  s.scene.tw.StepSeconds(5);
  EXPECT_EQ(DataSaver::GlobalLevels, 10);
  EXPECT_EQ(DataSaver::Cash, 500);
}

TEST(SmoothMultiplierArrow, StoppedBeforeLeavingTheFirstFieldPaysTwiceAndKeepsTheAuthoredText) {
  BarScene s(Kind::SmoothMultiplierArrow);
  auto* bar = s.bar<SmoothMultiplierArrow>();
  // Pressed right after the scene's first frames, while the arrow is still over field 0. That
  // field doubles the base, giving 200. The button text is untouched because the index has not
  // changed yet.
  s.PressReward();
  EXPECT_EQ(bar->currentIndex, 0);
  EXPECT_EQ(s.buttonText(), "Multiply");
  ASSERT_TRUE(s.StepUntil([&] { return bar->paid(); }));
  EXPECT_EQ(DataSaver::Cash, 200);
  EXPECT_EQ(s.gh->TotalRewardPrivate, 200);
}

// [SECTION] The stepping arrow

TEST(MultiplierBar, StoppedBetweenFieldsPaysTheMultiplierTheButtonShowed) {
  BarScene s(Kind::MultiplierBar);
  auto* bar = s.bar<MultiplierBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(s.buttonText(), "200");  // heading to field 0 from the first frame
  // The arrow reaches field 2 and heads for field 3, which the button now shows.
  ASSERT_TRUE(s.StepUntil([&] { return bar->currentMultiplier == 3; }));
  // currentMultiplier is the field the arrow is heading for, and previousMultiplier the one it
  // reached last. The payout follows the first of these, even if the arrow is still nearer to the
  // other.
  EXPECT_EQ(bar->previousMultiplier, 2);
  EXPECT_NEAR(s.arrowX(), s.fieldX(2), 2);  // one frame on its way to field 3
  s.scene.tw.StepSeconds(0.4);
  EXPECT_EQ(s.buttonText(), "300");
  s.PressReward();
  // Clearing isMoving prevents another step from starting but does not cut off the one under way,
  // unlike the sweeping arrow, which stops dead.
  EXPECT_FALSE(bar->isMoving);
  EXPECT_FALSE(s.button()->interactable);

  // The step under way lands on field 3, which grows; the selection stays there.
  ASSERT_TRUE(s.StepUntil([&] { return bar->RewardMultiplied; }));
  // Gives the last step time to land and the field time to grow before positions and scales are
  // compared.
  s.scene.tw.StepSeconds(1);
  EXPECT_EQ(bar->currentMultiplier, 3);
  EXPECT_EQ(s.buttonText(), "300");
  EXPECT_NEAR(s.arrowX(), s.fieldX(3), 0.01f);
  EXPECT_FLOAT_EQ(bar->multipliers[3]->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(bar->multipliers[2]->localScale().x, 1.0f);

  EXPECT_EQ(DataSaver::Cash, 300);  // 200 on top of the 100 already paid
  // Field 3 multiplies by 3, so 100 becomes 300 and 200 is added. This bar shows the added part,
  // whereas the sweeping one shows the full total. It also leaves the controller's reward at 100
  // and sends no asset event, so the expectations of the two bars are not interchangeable.
  EXPECT_EQ(s.gh->TotalRewardText->text, "200");
  EXPECT_EQ(s.screen.text("ParticlePanelAmountText")->text, "You Got 200Cash");
  EXPECT_FALSE(s.screen.ui.Get("Flare")->activeSelf());
  EXPECT_EQ(s.gh->TotalRewardPrivate, 100);
  EXPECT_TRUE(s.scene.ServiceCalls("AnalyticsManager.AdjustAssetEventForCalling").empty());
  s.scene.tw.StepSeconds(3.2);
  EXPECT_TRUE(s.gh->nextRequested());
  EXPECT_EQ(DataSaver::GlobalLevels, 10);
}

TEST(MultiplierBar, TheArrowVisitsTheFieldsToAndFro) {
  BarScene s(Kind::MultiplierBar);
  auto* bar = s.bar<MultiplierBar>();
  std::vector<int> reached;
  // Ten arrivals must fit into 11 s; the limit ends the loop if the arrow gets stuck.
  for (int frame = 0; frame < 60 * 11 && reached.size() < 10; ++frame) {
    const int before = bar->previousMultiplier;
    s.scene.tw.Step();
    // A change of previousMultiplier marks an arrival. The end fields appear once per turn, 3, 4,
    // 3 and not 3, 4, 4, 3.
    if (bar->previousMultiplier != before) reached.push_back(bar->previousMultiplier);
  }
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0, 1}));
}

// [SECTION] Both bars

TEST(MultiplierBars, ARefusedAdPaysNothingAndLeavesTheButtonOff) {
  for (Kind kind : {Kind::SmoothMultiplierArrow, Kind::MultiplierBar}) {
    SCOPED_TRACE(kind == Kind::MultiplierBar ? "stepping" : "sweeping");
    BarScene s(kind);
    AdNetwork::SetFillMode(AdFillMode::NoFill);
    s.scene.tw.StepSeconds(1.5);
    s.PressReward();
    const float stoppedAt = s.arrowX();
    // Longer than the 4 s a paid bar waits before moving on, so a request for the next level would
    // have shown up by now.
    s.scene.tw.StepSeconds(6);
    EXPECT_EQ(DataSaver::Cash, 100);
    EXPECT_FALSE(s.button()->interactable);
    EXPECT_FALSE(s.screen.ui.Get("ParticlePanel")->activeSelf());
    EXPECT_FALSE(s.gh->nextRequested());
    // Left out for the stepping arrow, which may still finish its step after the press.
    if (kind == Kind::SmoothMultiplierArrow) {
      EXPECT_EQ(s.arrowX(), stoppedAt);
    }
    EXPECT_EQ(s.gh->totalmultiplierBarUsed, 0);
  }
}

// Two coin-sound requests 0.03 s apart play one sound; one 0.06 s after the first plays again; a
// sound volume under 0.05 plays none.
template <class Bar>
void CheckCoinSoundCooldown(Bar& bar, TestWorld& tw) {
  bar.PlayCoinCollectSound();
  // The time stamp tells whether a request was accepted: it moves when a sound plays and stays put
  // when the request is dropped.
  const float first = bar.lastCoinSoundTime;
  EXPECT_EQ(first, Time::time());
  EXPECT_TRUE(bar.CoinCollectSound->isPlaying());
  tw.StepSeconds(0.03);
  bar.PlayCoinCollectSound();
  EXPECT_EQ(bar.lastCoinSoundTime, first);
  // 0.06 s after the first sound but 0.03 s after the dropped request. The sound plays again,
  // which shows that a dropped request does not restart the cooldown.
  tw.StepSeconds(0.03);
  bar.PlayCoinCollectSound();
  EXPECT_GT(bar.lastCoinSoundTime, first);
  DataSaver::Sounds = 0.04f;
  // Well past the cooldown, so the low volume is the one thing left that can hold the sound back.
  tw.StepSeconds(0.1);
  const float muted = bar.lastCoinSoundTime;
  bar.PlayCoinCollectSound();
  EXPECT_EQ(bar.lastCoinSoundTime, muted);
  // The volume is shared state that outlives the scene, so it is put back for the next bar.
  DataSaver::Sounds = 1.0f;
}

TEST(MultiplierBars, CoinSoundsKeepTheirCooldown) {
  {
    // Each scene has its own block, so the first is torn down before the second sets the shared
    // player data again.
    BarScene s(Kind::SmoothMultiplierArrow);
    CheckCoinSoundCooldown(*s.bar<SmoothMultiplierArrow>(), s.scene.tw);
  }
  {
    BarScene s(Kind::MultiplierBar);
    CheckCoinSoundCooldown(*s.bar<MultiplierBar>(), s.scene.tw);
  }
}

}  // namespace
}  // namespace gv::test
