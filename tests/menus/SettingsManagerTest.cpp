#include <gtest/gtest.h>

#include "app/ScriptRunner.hpp"
#include "level/GameplayHandler.hpp"
#include "menus/GameplayMenus.hpp"
#include "menus/MenuScenes.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/audio/AudioListener.hpp"
#include "platform/input/Input.hpp"
#ifdef GUNVALE_HAS_RENDER
#include "platform/render/UiRenderer.hpp"
#endif
#include "platform/prefs/Prefs.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "services/UmpManager.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// The game as the player meets it, with the settings panel open: the menu, or a level's pause
// panel. The listener volume is process-wide, so it is put back.
class Settings : public ::testing::Test {
 protected:
  ~Settings() override { AudioListener::volume = 1; }

  SettingsManager* OpenInMenu() {
    CreateServiceObjects();
    SceneManager::LoadScene("MainMenu");
    game.Step(2);
    GameObject* panel = FindScriptObject("settingsPanel");
    if (!panel) return nullptr;
    panel->SetActive(true);  // the menu's settings button pushes it over the main panel
    game.Step();
    return World::current().FindObjectOfType<SettingsManager>();
  }

  SettingsManager* OpenInLevel() {
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    SceneManager::LoadScene("DesertEnvironment");
    if (!game.StepUntilScene("Gunvale Controller", 5)) return nullptr;
    game.Step(5);
    GameplayHandler* gh = GameplayHandler::instance;
    if (!gh) return nullptr;
    gh->PauseGame();
    game.Step();
    game.Press("PausePanel/OpenSettingsButton");
    auto* menus = dynamic_cast<GameplayMenus*>(gh->menus.get());
    return menus ? menus->settingsManager.get() : nullptr;
  }

  bool Shown(const char* name) const {
    GameObject* o = FindScriptObject(std::string("settingsPanel/") + name);
    return o && o->activeInHierarchy();
  }

  int Clicks() const {
    int n = 0;
    for (const auto& r : game.TraceOfKind("sound")) n += r["source"] == "ButtonClick";
    return n;
  }

  GameWorld game;
};

// The first frame shows the stored values: sliders, toggle pairs, the music's and the listener's
// volumes, and no click for the toggles it shows.
TEST_F(Settings, TheFirstFrameShowsTheStoredSettingsSilently) {
  DataSaver::Music = 0.25f;
  DataSaver::Sounds = 0.6f;
  DataSaver::Heptic = 0;
  DataSaver::AimAssist = 1;
  SettingsManager* s = OpenInMenu();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->musicSlider && s->volumeSlider && s->BackgroundMusic);
  EXPECT_FLOAT_EQ(s->musicSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(s->volumeSlider->value(), 0.6f);
  EXPECT_FALSE(Shown("hapticOnButton"));
  EXPECT_TRUE(Shown("hapticOffButton"));
  EXPECT_TRUE(Shown("AimAssistOnButton"));
  EXPECT_FALSE(Shown("AimAssistOffButton"));
  EXPECT_FLOAT_EQ(s->BackgroundMusic->volume, 0.25f);
  EXPECT_TRUE(s->BackgroundMusic->isPlaying()) << "the menu music plays from the menu's start";
  EXPECT_FLOAT_EQ(AudioListener::volume, 0.6f);
  EXPECT_EQ(Clicks(), 0);
  EXPECT_FALSE(s->isStart);
}

// Each visible button of a pair turns its option the other way, stores it, shows the other button
// and clicks once.
TEST_F(Settings, EachToggleButtonStoresTheOppositeAndShowsItsPartner) {
  struct Case { const char* press; const char* partner; bool heptic; int stored; };
  const Case cases[] = {
      {"hapticOnButton", "hapticOffButton", true, 0},
      {"hapticOffButton", "hapticOnButton", true, 1},
      {"AimAssistOnButton", "AimAssistOffButton", false, 0},
      {"AimAssistOffButton", "AimAssistOnButton", false, 1},
  };
  SettingsManager* s = OpenInMenu();
  ASSERT_NE(s, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    const int clicksBefore = Clicks();
    game.Press(std::string("settingsPanel/") + c.press);
    EXPECT_EQ(c.heptic ? DataSaver::Heptic.Get() : DataSaver::AimAssist.Get(), c.stored);
    EXPECT_EQ(c.heptic ? s->isHapticOn : s->isAimAssistOn, c.stored == 1);
    EXPECT_FALSE(Shown(c.press));
    EXPECT_TRUE(Shown(c.partner));
    EXPECT_EQ(Clicks(), clicksBefore + 1);
  }
}

// In a level: dragging the music slider stores the value and sets the first music to it and the
// second to twice it (as far as a source goes); the sound slider sets the listener.
TEST_F(Settings, TheSlidersInALevelStoreTheVolumesAndSetTheMusicAndTheListener) {
  SettingsManager* s = OpenInLevel();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(Shown("musicSlider")) << "the pause panel's settings button opens the panel";
  ASSERT_TRUE(s->BackgroundMusic && s->SecondBackgroundMusicGameplay);
  struct Case { float music, first, second; };
  for (const Case& c : {Case{0.4f, 0.4f, 0.8f}, Case{0.7f, 0.7f, 1.0f}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.music);
    s->musicSlider->SetValue(c.music);  // as the finger's drag does
    EXPECT_FLOAT_EQ(DataSaver::Music, c.music);
    EXPECT_FLOAT_EQ(s->BackgroundMusic->volume, c.first);
    EXPECT_FLOAT_EQ(s->SecondBackgroundMusicGameplay->volume, c.second);
  }
  s->volumeSlider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(DataSaver::Sounds, 0.3f);
  EXPECT_FLOAT_EQ(AudioListener::volume, 0.3f);

  EXPECT_EQ(FindScriptObject("settingsPanel/termsPolicyButton"), nullptr) << "a level has no privacy link";
  EXPECT_EQ(FindScriptObject("settingsPanel/PrivacySettingsButton"), nullptr);
  game.Press("settingsPanel/GoBackButton");
  EXPECT_FALSE(Shown("musicSlider"));
  EXPECT_TRUE(GameObject::Find("PausePanel")->activeInHierarchy()) << "back to the pause panel";
}

// The menu's privacy button says what is stored and takes it back in one tap, with the click.
TEST_F(Settings, ThePrivacyButtonShowsTheConsentAndWithdrawsItInOneTap) {
  Prefs::SetString(ConsentSdk::kPurposeConsentsKey, "1111111111");
  UmpManager::isPersonalized = true;
  ASSERT_NE(OpenInMenu(), nullptr);
  GameObject* label = FindScriptObject("settingsPanel/PrivacySettingsButton/PrivacySettingsText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Text>()->text, "Privacy: consent given (tap to withdraw)");
  const int clicksBefore = Clicks();
  game.Press("settingsPanel/PrivacySettingsButton");
  EXPECT_EQ(Prefs::GetString(ConsentSdk::kPurposeConsentsKey), "0000000000");
  EXPECT_FALSE(UmpManager::isPersonalized);
  EXPECT_EQ(label->GetComponent<Text>()->text, "Privacy: no consent given");
  EXPECT_EQ(Clicks(), clicksBefore + 1);
  UmpManager::ResetForTesting();
}

// A finger dragged along the track moves the value (the track, not only the handle, takes it).
TEST_F(Settings, AFingerOnTheMusicTrackSetsTheMusicVolume) {
  SettingsManager* s = OpenInMenu();
  ASSERT_NE(s, nullptr);
  const Rect track = s->musicSlider->rectTransform()->ScreenRect();
  Input::InjectDown(7, {track.x + track.width * 0.75f, track.y + track.height / 2});
  game.Step();
  Input::InjectUp(7);
  game.Step();
  EXPECT_NEAR(DataSaver::Music, 0.75f, 0.02f);
  EXPECT_NEAR(s->BackgroundMusic->volume, 0.75f, 0.02f);
}

#ifdef GUNVALE_HAS_RENDER
// Both volume bars, drawn as the window draws them, end under their handle's centre: the fill is
// cut along the bar from its left end at the value.
TEST_F(Settings, EachVolumeFillEndsUnderItsHandle) {
  SettingsManager* s = OpenInMenu();
  ASSERT_NE(s, nullptr);
  for (Slider* slider : {s->musicSlider.get(), s->volumeSlider.get()}) {
    ASSERT_TRUE(slider && slider->fillRect && slider->handleRect);
    const Image* fill = slider->fillRect->gameObject()->GetComponent<Image>();
    ASSERT_TRUE(fill && fill->type == Image::Type::Filled);
    const int code = static_cast<int>(UiRenderer::FillCode(*fill) + 0.5f);  // as the shader reads it
    EXPECT_EQ(code / 16 - 1, static_cast<int>(Image::FillMethod::Horizontal)) << slider->gameObject()->name;
    EXPECT_EQ((code / 2) % 8, 0) << "from the left end";
    for (float value : {0.0f, 0.25f, 0.4f, 0.75f, 1.0f}) {
      slider->SetValue(value);
      const Rect bar = slider->fillRect->ScreenRect();
      const float end = bar.x + bar.width * fill->fillAmount();
      EXPECT_NEAR(end, slider->handleRect->ScreenRect().center().x, 0.5f)
          << slider->gameObject()->name << " at " << value;
    }
  }
}

#endif

// The vibration test panel stands beside the settings only for testers, and its button plays the
// pattern it shows.
TEST_F(Settings, TheVibrationTestPanelIsThereOnlyWithTestAids) {
  ASSERT_NE(OpenInMenu(), nullptr);
  EXPECT_EQ(FindScriptObject("settingsPanel/VibrationTestPanel"), nullptr) << "a shipped game has none";
}

TEST_F(Settings, WithTestAidsTheVibrationTestPanelPlaysItsPattern) {
  MenuScenes::testAids = true;
  SettingsManager* s = OpenInMenu();
  MenuScenes::testAids = false;
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(Shown("VibrationTestPanel"));
  game.Press("settingsPanel/VibrationTestPanel/TapVibratePatternButton");
  const auto played = game.TraceOfKind("haptics");
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back()["op"], "VibrateAndroid");
  EXPECT_EQ(played.back()["args"].dump(), "[[0,100,50,200],-1]");
}

// The menu's privacy link opens the privacy-policy address, handed over as one value.
TEST_F(Settings, ThePrivacyLinkOpensThePolicyAddress) {
  SettingsManager* s = OpenInMenu();
  ASSERT_NE(s, nullptr);
  game.Press("settingsPanel/termsPolicyButton");
  const auto opened = game.TraceOfKind("openUrl");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"], s->privacyPolicyUrl);
  EXPECT_FALSE(s->privacyPolicyUrl.empty());
}

// The second gameplay music starts once however many enemies ask, and victory's stop silences both.
TEST_F(Settings, TheSecondMusicStartsOnceAndTheStopSilencesBoth) {
  SettingsManager* s = OpenInLevel();
  ASSERT_NE(s, nullptr);
  s->PlaySecondMusicGameplay();
  s->PlaySecondMusicGameplay();
  int starts = 0;
  for (const auto& r : game.TraceOfKind("sound")) starts += r["source"] == "SecondBackgroundMusicGameplay";
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(s->BackgroundMusic->isPlaying());
  s->DisablebackgroundMusic();
  EXPECT_FALSE(s->BackgroundMusic->isPlaying());
  EXPECT_FALSE(s->SecondBackgroundMusicGameplay->isPlaying());
}

}  // namespace
}  // namespace gv::test
