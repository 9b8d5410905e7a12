/*
 * Shows kill badges through a KillBadgeManager wired by hand to a sprite list, an image and a
 * text, and checks what appears and for how long. A request picks the sprite and the message at
 * once, and frames then run the display down. While a badge shows, further requests are dropped,
 * so a test that wants a new badge must first let about a second pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/KillBadgeManager.hpp"
#include "platform/core/Core.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

struct BadgeScene {
  TestWorld tw;
  KillBadgeManager* badges = nullptr;
  Image* image = nullptr;

  BadgeScene() {
    GameObject* root = UI::CreateObject("KillBadge");
    badges = root->AddComponent<KillBadgeManager>();
    // The order matters: the first sprite is for headshots, the second for other kills.
    badges->badgeSprites = {"HeadshotBadge", "KillBadge"};
    image = UI::CreateObject("BadgeImage", root->transform(), false)->AddComponent<Image>();
    badges->badgeImage = image;
    badges->killMessageText = UI::CreateObject("BadgeText", root->transform())->AddComponent<Text>();
    // The first frame runs after the references are filled, so start-up work done in it finds
    // them.
    tw.Step();
  }
  const std::string& message() const { return badges->killMessageText->text; }
};

TEST(KillBadgeManager, TheMessagesAreTheGamesTwentyTwo) {
  const auto& m = KillBadgeManager::KillMessages();
  // Has to stop on a wrong size, since index 21 is read below.
  ASSERT_EQ(m.size(), 22u);
  EXPECT_EQ(m[0], "Headshot!");
  EXPECT_EQ(m[5], "Crushed!");
  EXPECT_EQ(m[9], "You Got Him!");
  EXPECT_EQ(m[21], "Finished!");
}

TEST(KillBadgeManager, AHeadshotBadgeShowsForItsTimeAndIgnoresRequestsMeanwhile) {
  BadgeScene s;
  s.badges->ShowKillBadge(true);
  EXPECT_TRUE(s.badges->isDisplaying);
  EXPECT_TRUE(s.image->gameObject()->activeSelf());
  EXPECT_EQ(s.image->sprite, "HeadshotBadge");
  EXPECT_EQ(s.message(), "Headshot!");

  s.tw.StepSeconds(0.5);
  s.badges->ShowKillBadge(false);  // a second kill while it shows
  EXPECT_EQ(s.image->sprite, "HeadshotBadge");
  EXPECT_EQ(s.message(), "Headshot!");
  // The punch is over after 0.15 s and leaves the badge at its reset scale.
  EXPECT_NEAR((s.image->transform()->localScale() - s.badges->Scale).magnitude(), 0, 1e-4f);

  // Now 1.05 s after the first request. Had the request at 0.5 s restarted the time, the badge
  // would stay until 1.5 s.
  s.tw.StepSeconds(0.55);
  EXPECT_FALSE(s.badges->isDisplaying) << "gone one second after it came, not after the ignored one";
  EXPECT_FALSE(s.image->gameObject()->activeSelf());
}

TEST(KillBadgeManager, AnyOtherKillShowsTheSecondSpriteAndOneOfTheFirstFiveMessages) {
  const std::vector<std::string> allowed{"Obliterated!", "Annihilated!", "Destroyed!", "Demolished!",
                                         "Crushed!"};
  BadgeScene s;
  // The message may differ from call to call, so twenty rounds are sampled. The 1.1 s wait
  // outlasts the badge; with a shorter one the next request would be ignored and the old message
  // checked again.
  for (int i = 0; i < 20; ++i) {
    s.badges->ShowKillBadge(false);
    EXPECT_EQ(s.image->sprite, "KillBadge");
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), s.message()), allowed.end()) << s.message();
    s.tw.StepSeconds(1.1);
  }
}

TEST(KillBadgeManager, WithoutSpritesNoBadgeIsShown) {
  BadgeScene s;
  s.badges->badgeSprites.clear();
  s.badges->ShowKillBadge(true);
  EXPECT_FALSE(s.badges->isDisplaying);
  EXPECT_FALSE(s.image->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gv::test
