#include <gtest/gtest.h>

#include <cmath>

#include "app/ScriptRunner.hpp"
#include "level/GameContent.hpp"
#include "level/GameplayHandler.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/ui/UI.hpp"
#include "player/CharacterActions.hpp"
#include "progress/DataSaver.hpp"
#include "sounds/GameClips.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// WCAG 2 relative luminance and contrast ratio of two colours (alpha ignored).
double Luminance(const Color& c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(const Color& a, const Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The backgrounds a HUD mark is seen against: each environment's sky, and its ground in the
// materials the ground's switcher gives it on strong and weak machines.
std::vector<std::pair<std::string, Color>> Backgrounds(const ContentCatalogue& catalogue) {
  std::vector<std::pair<std::string, Color>> out;
  for (const EnvironmentDef& env : catalogue.environments) {
    out.emplace_back(env.name + " sky", env.skyColor);
    for (const MaterialSwitcherDef& s : env.materialSwitchers) {
      if (s.object != env.ground.name) continue;
      for (const MaterialDef& m : env.materials)
        if (m.name == s.highEndMaterial || m.name == s.lowEndMaterial) out.emplace_back(env.name + " " + m.name, m.color);
    }
  }
  return out;
}

TEST(HudPalettes, EveryColourOfEveryPaletteStandsOutThreeToOneOnEveryGroundAndSky) {
  GameWorld game;
  const AccessibilityDef& a = GameContent::accessibility();
  ASSERT_EQ(a.palettes.size(), 3u);
  const auto backgrounds = Backgrounds(GameContent::catalogue());
  ASSERT_GE(backgrounds.size(), 8u);  // four environments, a sky and a ground or two each
  for (const HudPaletteDef& p : a.palettes) {
    const std::pair<const char*, Color> marks[] = {
        {"crosshair", p.crosshair},   {"marker", p.marker},       {"enemyHealth", p.enemyHealth},
        {"healthHigh", p.healthHigh}, {"healthMid", p.healthMid}, {"healthLow", p.healthLow},
    };
    for (const auto& [mark, colour] : marks)
      for (const auto& [where, background] : backgrounds)
        EXPECT_GE(Contrast(colour, background), 3.0) << p.name << " " << mark << " on " << where;
  }
}

GameplayHandler* StartLevel(GameWorld& game, int level) {
  DataSaver::currentLevel = level;
  DataSaver::GlobalLevels = level;
  DataSaver::PPAccepted = 1;
  SceneManager::LoadScene("DesertEnvironment");
  if (!game.StepUntilScene("Gunvale Controller", 5)) return nullptr;
  game.Step(5);
  return GameplayHandler::instance;
}

Color ColourOf(const char* name) {
  GameObject* o = FindScriptObject(name);
  const Image* image = o ? o->GetComponent<Image>() : nullptr;
  return image ? image->color : Color(-1, -1, -1, -1);
}

bool SameRgb(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A stored palette colours the crosshair, the markers and the soldier's health bar from the
// level's start (past the bar's own fade in), a palette picked in the pause panel shows at once,
// and the game's own colours come back with palette 0.
TEST(HudPalettes, APaletteColoursTheHudAndStandardGivesTheGamesColoursBack) {
  GameWorld game;
  DataSaver::ColourPalette = 2;
  GameplayHandler* gh = StartLevel(game, 3);
  ASSERT_NE(gh, nullptr);
  ASSERT_TRUE(gh->characterActions);
  game.StepSeconds(1);
  const HudPaletteDef& blueYellow = GameContent::accessibility().palettes[1];
  EXPECT_TRUE(SameRgb(ColourOf("LegUp"), blueYellow.crosshair));
  EXPECT_TRUE(SameRgb(ColourOf("LegRight"), blueYellow.crosshair));
  EXPECT_TRUE(SameRgb(ColourOf("HealthBar"), blueYellow.healthHigh));
  EXPECT_TRUE(SameRgb(gh->characterActions->lowHealthColor, blueYellow.healthLow));
  GameObject* markers = FindScriptObject("EnemyIndicators");
  ASSERT_TRUE(markers && markers->transform()->childCount() > 0);
  for (Transform* marker : markers->transform()->children())
    EXPECT_TRUE(SameRgb(marker->gameObject()->GetComponent<Image>()->color, blueYellow.marker));

  const HudPaletteDef& mono = GameContent::accessibility().palettes[2];
  DataSaver::ColourPalette = 3;
  game.Step(1);
  EXPECT_TRUE(SameRgb(ColourOf("LegUp"), mono.crosshair));
  EXPECT_TRUE(SameRgb(ColourOf("HealthBar"), mono.healthHigh));

  DataSaver::ColourPalette = 0;
  game.Step(1);
  EXPECT_TRUE(SameRgb(ColourOf("LegUp"), Color::white));
  EXPECT_FALSE(SameRgb(gh->characterActions->highHealthColor, mono.healthHigh));
  for (Transform* marker : markers->transform()->children())
    EXPECT_FALSE(SameRgb(marker->gameObject()->GetComponent<Image>()->color, mono.marker));
}

// The instructor's line shows while subtitles are on, muted game or not, and goes after its time;
// with them off nothing shows.
TEST(Subtitles, AVoiceLineShowsItsSubtitleForItsTimeOnlyWhileTheyAreOn) {
  struct Case {
    int subtitles;
    float sounds;
    bool shown;
  };
  for (const Case c : {Case{1, 1, true}, Case{1, 0, true}, Case{0, 1, false}}) {
    GameWorld game;
    DataSaver::Subtitles = c.subtitles;
    DataSaver::Sounds = c.sounds;
    ASSERT_NE(StartLevel(game, 3), nullptr);
    auto* voice = GameObject::Create("Instructor")->AddComponent<AudioSource>();
    game.Step(1);
    voice->PlayOneShot(GameClips::Get(GameClips::kTutorialVoice1));
    game.Step(1);
    GameObject* box = FindScriptObject("SubtitleBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->activeInHierarchy(), c.shown) << c.subtitles << "/" << c.sounds;
    if (c.shown) {
      EXPECT_EQ(FindScriptObject("SubtitleText")->GetComponent<Text>()->text,
                "Instructor: " + GameContent::accessibility().SubtitleOf(GameClips::kTutorialVoice1)->text);
      EXPECT_EQ(game.TraceOfKind("subtitle").size(), 1u);
      game.StepSeconds(GameContent::accessibility().subtitleSeconds + 0.1);
      EXPECT_FALSE(box->activeInHierarchy());
    } else {
      EXPECT_TRUE(game.TraceOfKind("subtitle").empty());
    }
  }
}

}  // namespace
}  // namespace gv::test
