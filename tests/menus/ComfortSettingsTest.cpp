/*
 * Checks the menu's comfort settings in both directions: working a control must store a preference
 * and update the column, and values already in the save must appear when the column opens. Both
 * tests go through OpenSettings, which loads the menu scene and presses its settings button, and
 * then find objects by name to read their text, slider or visibility. Each test makes its own
 * GameWorld, the first one for every case, so presses are counted from a fresh save.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/ScriptRunner.hpp"
#include "level/GameContent.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "support/GameWorld.hpp"
#include "services/Services.hpp"

namespace gv::test {
namespace {

// Settings that the column should show on opening must be stored before this call.
void OpenSettings(GameWorld& game) {
  CreateServiceObjects();
  SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
  game.Step(2);
  game.Press("OpenSettingsButton");
}

// A missing object or text gives "(none)", so a wrong name fails as a readable mismatch and not as
// a null access.
std::string TextOf(const std::string& name) {
  GameObject* o = FindScriptObject(name);
  const Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->text : "(none)";
}

// Looks at the whole hierarchy, so an object under a hidden parent counts as not shown.
bool Shown(const std::string& name) {
  GameObject* o = FindScriptObject(name);
  return o && o->activeInHierarchy();
}

// Each control of the comfort column, worked as a player would from a fresh save: what it stores
// and what the column then shows.
TEST(ComfortSettings, EachControlStoresItsSettingAndShowsIt) {
  struct Case {
    const char* name;
    std::function<void(GameWorld&)> act;
    std::string_view key;
    PrefValue stored;
    const char* shownText;  // the object whose text shows it ("" for a pair)
    std::string text;
  };
  const Case cases[] = {
      {"camera shake once", [](GameWorld& g) { g.Press("CameraShakeButton"); }, DataSaver::CameraShakeString,
       int32_t{1}, "CameraShakeText", "Reduced"},
      {"camera shake thrice comes round", [](GameWorld& g) {
         // The presses step down and wrap: from 2 (Full) to 1 (Reduced), to 0 (Off) and back to 2.
         for (int i = 0; i < 3; ++i) g.Press("CameraShakeButton");
       }, DataSaver::CameraShakeString, int32_t{2}, "CameraShakeText", "Full"},
      {"slow-motion cameras off", [](GameWorld& g) {
         g.Press("SlowMotionCamerasButton");
         g.Press("SlowMotionCamerasButton");
       }, DataSaver::SlowMotionCamerasString, int32_t{0}, "SlowMotionCamerasText", "Off"},
      {"assist strong, then off", [](GameWorld& g) {
         // This one steps up: the first press reaches Strong, which is 3, and the second wraps to
         // 0.
         g.Press("AimAssistStrengthButton");
         g.Press("AimAssistStrengthButton");
       }, DataSaver::AimAssistStrengthString, int32_t{0}, "AimAssistStrengthText", "Off"},
      {"a colour-blind palette", [](GameWorld& g) { g.Press("ColourPaletteButton"); }, DataSaver::ColourPaletteString,
       int32_t{1}, "ColourPaletteText", "Red-green safe"},
      {"subtitles on", [](GameWorld& g) { g.Press("SubtitlesOffButton"); }, DataSaver::SubtitlesString, int32_t{1},
       "", ""},
      {"vertical invert on", [](GameWorld& g) { g.Press("InvertAimOffButton"); }, DataSaver::InvertAimYString,
       int32_t{1}, "", ""},
      {"aim sensitivity", [](GameWorld&) { FindScriptObject("AimSensitivitySlider")->GetComponent<Slider>()->SetValue(6.5f); },
       DataSaver::AimSensitivityString, 6.5f, "AimSensitivityText", "6.5"},
      {"field of view", [](GameWorld&) { FindScriptObject("FieldOfViewSlider")->GetComponent<Slider>()->SetValue(12); },
       DataSaver::FieldOfViewBonusString, 12.0f, "FieldOfViewText", "+12"},
  };
  for (const Case& c : cases) {
    GameWorld game;
    OpenSettings(game);
    c.act(game);
    // Read from the preference store itself, so null means the control wrote nothing under its
    // key.
    const PrefValue* stored = Prefs::Installed()->Find(c.key);
    ASSERT_NE(stored, nullptr) << c.name;
    EXPECT_EQ(*stored, c.stored) << c.name;
    // The on/off pairs have no text object; for them only the stored value is compared.
    if (*c.shownText) {
      EXPECT_EQ(TextOf(c.shownText), c.text) << c.name;
    }
  }
}

// A save with every comfort setting away from its default opens the column showing each of them,
// and the aim assist's on/off pair is left as it was.
TEST(ComfortSettings, TheColumnShowsTheStoredSettingsWhenItOpens) {
  // The order is world, then settings, then menu: the values must be in the save before the column
  // opens.
  GameWorld game;
  DataSaver::AimSensitivity = 7.5f;
  DataSaver::InvertAimY = 1;
  DataSaver::FieldOfViewBonus = 9;
  DataSaver::CameraShake = 0;
  DataSaver::SlowMotionCameras = 1;
  DataSaver::AimAssistStrength = 3;
  DataSaver::Subtitles = 1;
  DataSaver::ColourPalette = 3;
  // The on/off pair is stored apart from the strength, so the assist can be off here while its
  // strength still reads Strong.
  DataSaver::AimAssist = 0;
  OpenSettings(game);
  EXPECT_EQ(TextOf("AimSensitivityText"), "7.5");
  EXPECT_FLOAT_EQ(FindScriptObject("AimSensitivitySlider")->GetComponent<Slider>()->value(), 7.5f);
  EXPECT_EQ(TextOf("FieldOfViewText"), "+9");
  // The buttons of a pair are named after the current state, so the On button shows while the
  // setting is 1 and the Off button is the one that turns it on.
  EXPECT_TRUE(Shown("InvertAimOnButton"));
  EXPECT_FALSE(Shown("InvertAimOffButton"));
  EXPECT_EQ(TextOf("CameraShakeText"), "Off");
  EXPECT_EQ(TextOf("SlowMotionCamerasText"), "Reduced");
  EXPECT_EQ(TextOf("AimAssistStrengthText"), "Strong");
  EXPECT_TRUE(Shown("SubtitlesOnButton"));
  EXPECT_EQ(TextOf("ColourPaletteText"), "Monochrome");
  EXPECT_TRUE(Shown("AimAssistOffButton"));
  EXPECT_EQ(DataSaver::AimAssistStrength, 3);  // shown, not rewritten
}

}  // namespace
}  // namespace gv::test
