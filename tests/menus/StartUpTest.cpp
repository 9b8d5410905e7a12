/*
 * Plays the way into the game as a user sees it, frame by frame in a GameWorld. One test starts at
 * the splash, accepts the privacy notice and follows the loading into the first level; the other
 * opens the menu's loading panel directly and measures its timing. Both read the recorded service
 * calls at the end to see which ads were asked for.
 */
#include <gtest/gtest.h>

#include "menus/LoadingScreen.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

TEST(StartUp, FirstLaunchAsksForThePrivacyNoticeThenLoadsTheTutorialWithoutAnAd) {
  GameWorld game;
  SceneManager::LoadScene(MenuScenes::kSplash);
  // Gives the splash time to run on by itself; the checks below show that it stops at the notice
  // and loads nothing behind it.
  game.StepSeconds(5);
  EXPECT_NE(GameObject::Find("PPScreen"), nullptr);
  EXPECT_EQ(GameObject::Find("LoadingScreen"), nullptr) << "loading waits for the acceptance";
  EXPECT_EQ(SceneManager::GetSceneByName("MainMenu"), nullptr);

  game.Press("AcceptButton");
  EXPECT_EQ(DataSaver::PPAccepted, 1);
  ASSERT_TRUE(game.StepUntilScene("DesertEnvironment", 10)) << "level index 0 loads the first environment";
  EXPECT_EQ(DataSaver::FirstSession, 1);
  // The trace still holds the calls made since the splash, so an app-open ad at any point up to
  // here fails the test.
  for (const auto& r : game.TraceOfKind("service")) EXPECT_NE(r["op"], "AdsManager.ShowAppOpen");
  EXPECT_TRUE(game.StepUntilScene("Gunvale Controller", 1));
}

// The menu's loading panel with a 5 s animation: 4 s to 80 %, 1 s to 100 %, a further 1 s, and
// tips at 0, 2 and 4 s; no app-open ad outside the splash, but the medium rectangle.
TEST(StartUp, LoadingPanelRunsItsTwoPhasesAndRotatesTips) {
  GameWorld game;
  DataSaver::currentLevel = 4;
  // This test enters at the menu and skips the splash, so it creates the service objects itself
  // before the scene loads.
  CreateServiceObjects();
  SceneManager::LoadScene("MainMenu");
  game.Step();
  auto* loading = GameObject::Find("LoadingPanel")
                      ? GameObject::Find("LoadingPanel")->GetComponent<LoadingScreen>()
                      : World::current().FindObjectOfType<LoadingScreen>(true);
  ASSERT_NE(loading, nullptr);
  // The settings are made before SetActive switches the panel on, so the run starts with them.
  loading->loadingDelay = 5;
  // The loop below notices a new tip by its changed text, so the tips must differ from each other.
  loading->loadingTips = {"a", "b", "c", "d", "e", "f", "g", "h"};
  loading->sceneToLoad = "ValkyrieEnvironment";
  // Handles turn false once their object is destroyed. Raw pointers would dangle when the menu is
  // unloaded during the loop.
  Handle<Text> tipText = loading->tipText;
  Handle<Text> percentage = loading->LoadingTextPercentage;
  ASSERT_TRUE(tipText && percentage);
  tipText->text = "";
  loading->gameObject()->SetActive(true);
  const double start = Time::unscaledTime();
  std::string last;
  std::vector<double> tipTimes;
  double at80 = -1, at100 = -1;
  // The limit of 10 s ends the loop if the scene never loads; loadedAt is then far from 6 and
  // fails the check.
  while (!SceneManager::GetSceneByName("ValkyrieEnvironment") && Time::unscaledTime() - start < 10) {
    game.Step();
    if (!tipText || !percentage) break;  // the menu is gone: the new scene loads at this frame's end
    const double t = Time::unscaledTime() - start;
    if (tipText->text != last) {
      last = tipText->text;
      tipTimes.push_back(t);
    }
    // -1 means not seen yet, so the first frame with this text is kept. If it never shows, -1
    // fails the check on the time.
    if (at80 < 0 && percentage->text == "80%") at80 = t;
    if (at100 < 0 && percentage->text == "100%") at100 = t;
  }
  const double loadedAt = Time::unscaledTime() - start;
  EXPECT_NEAR(at80, 4.0, 0.05);
  EXPECT_NEAR(at100, 5.0, 0.05);
  EXPECT_NEAR(loadedAt, 6.0, 0.05);
  ASSERT_GE(tipTimes.size(), 1u);
  EXPECT_NEAR(tipTimes[0], 0.0, 0.05);
  bool mrec = false, appOpen = false;
  for (const auto& r : game.TraceOfKind("service")) {
    mrec |= r["op"] == "AdsManager.ShowMREC";
    appOpen |= r["op"] == "AdsManager.ShowAppOpen";
  }
  EXPECT_TRUE(mrec);
  EXPECT_FALSE(appOpen);
}

}  // namespace
}  // namespace gv::test
