#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "level/ControllerScene.hpp"
#include "level/StoryClips.hpp"
#include "level/StoryDialogueBuilder.hpp"
#include "level/TypewriterEffect.hpp"
#include "level/content/DialogueLoader.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv::test {
namespace {

DialogueDef ShippedDialogue() {
  const auto r = DialogueLoader::Load(ContentCatalogue::DefaultDirectory() / DialogueLoader::kRelativePath,
                                      StoryClips::Names());
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.errors.front().ToString());
  return r.ok() ? *r.value : DialogueDef{};
}

std::string WithBreaks(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool escape = line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n';
    out += escape ? '\n' : line[i];
    if (escape) ++i;
  }
  return out;
}

// The two dialogue boxes as the controller scene has them, on the shipped controller layout and
// wired by the scene's own builder, around a level play controller that is only a holder of
// references (it never wakes) and the level object being played.
class DialogueScene {
 public:
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  GameplayHandler* gh = nullptr;
  LevelsHandler* level = nullptr;
  TypewriterEffect* opening = nullptr;
  TypewriterEffect* ending = nullptr;
  ObjectIndex ui;

  // What the box showed and when, in game seconds from the panel's activation.
  std::vector<double> letterTimes;
  double endTime = -1;

  DialogueScene(int levelIndex, bool levelOpensWithCutScene, const DialogueDef& dialogue, int globalLevel = 5,
                std::vector<int> adLevels = {}) {
    Prefs::Install(store.get());
    DataSaver::currentLevel = levelIndex;
    DataSaver::GlobalLevels = globalLevel;
    World::Batch batch(tw.world());
    const auto layout = UiLayout::Load(ContentCatalogue::DefaultDirectory() / "ui" / "gunvale_controller.json");
    EXPECT_TRUE(layout.ok());
    ui = ObjectIndex(UiLayout::Build(*layout.value));
    gh = GameObject::Create("GameplayHandler", nullptr, false)->AddComponent<GameplayHandler>();
    level = GameObject::Create("Level", nullptr, false)->AddComponent<LevelsHandler>();
    level->hasStartingCutscene = levelOpensWithCutScene;
    gh->currentLevelObject = level;
    gh->StartingCutScenePanel = ui.Get("StartingCutScenePanel");
    gh->EndingCutScenePanel = ui.Get("EndingCutScenePanel");
    gh->LastCutsceneButton = ui.Get("LastCutsceneButton");
    gh->LastCutsceneButtonMissOut = ui.Get("LastCutsceneButtonMissOut");
    gh->levelsToShowVideoRewardOnCutscene = std::move(adLevels);
    StoryDialogueBuilder::Build(*gh, ui, dialogue);
    opening = gh->StartingCutScenePanel->GetComponent<TypewriterEffect>();
    ending = gh->EndingCutScenePanel->GetComponent<TypewriterEffect>();
  }
  ~DialogueScene() { Prefs::Install(nullptr); }

  // Shows the panel of `box` as the level flow does, then runs 1 ms frames (so that every letter
  // lands on its own time) until its end actions have run and `after` more seconds have passed.
  void Play(TypewriterEffect* box, double after = 0, double limit = 30) {
    const double start = now();
    box->PlayEnding.AddListener([this, start] { endTime = now() - start; });
    box->gameObject()->SetActive(true);
    std::string shown;
    while (now() - start < limit && (endTime < 0 || now() - start < endTime + after)) {
      tw.world().Step(0.001);
      if (box->uiText && box->uiText->text != shown) {
        shown = box->uiText->text;
        letterTimes.push_back(now() - start);
      }
    }
  }
  double now() { return tw.world().clock().time(); }
  bool shown(const std::string& name) const { return ui.Get(name)->activeSelf(); }
};

TEST(TypewriterEffect, TypesTheLevelsLineOnTheTimelineOfItsRow) {
  struct Row {
    const char* what;
    int levelIndex;
    bool opening;
    const char* speaker;  // as traced
    const char* portrait;
    const char* name;
    const char* nameBar;  // the look's sprite
    double typingSpeed, endingDelay;  // seconds
    const char* voiceOver;
  };
  const Row rows[] = {
      {"opening at 1", 1, true, "General", "PortraitGeneral", "GENERAL ROSS", "NameBarAlly", 0.05, 5.5, nullptr},
      {"opening at 11", 11, true, "Enemy", "PortraitEnemy", "ENEMY LEADER", "NameBarEnemy", 0.045, 5.5, nullptr},
      {"opening at 14", 14, true, "General", "PortraitGeneral", "GENERAL ROSS", "NameBarAlly", 0.07, 1, nullptr},
      {"ending at 6", 6, false, "Player", "PortraitPlayer", "Cole Varrick", "NameBarAlly", 0.04, 2,
       StoryClips::kVoiceOver1},
      {"ending at 13", 13, false, "Player", "PortraitPlayer", "Cole Varrick", "NameBarAlly", 0.08, 2,
       StoryClips::kVoiceOver3},
      {"ending at 25", 25, false, "Player", "PortraitPlayer", "Cole Varrick", "NameBarAlly", 0.04, 2, nullptr},
  };
  const DialogueDef dialogue = ShippedDialogue();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    DialogueScene s(r.levelIndex, r.opening, dialogue);
    TypewriterEffect* box = r.opening ? s.opening : s.ending;
    const std::string prefix = r.opening ? "Opening" : "Ending";
    const auto& rowsOfBox = r.opening ? dialogue.opening.lines : dialogue.ending.lines;
    const auto row = std::find_if(rowsOfBox.begin(), rowsOfBox.end(),
                                  [&](const StoryLineDef& l) { return l.levelIndex == r.levelIndex; });
    ASSERT_NE(row, rowsOfBox.end());
    const std::string line = WithBreaks((r.opening ? dialogue.opening : dialogue.ending).levelsStrings.at(row->string));

    s.Play(box);
    // The speaker is shown from the activation: one portrait, the name on its bar's look.
    for (const char* who : {"PortraitPlayer", "PortraitGeneral", "PortraitEnemy"})
      EXPECT_EQ(s.shown(prefix + who), std::string(who) == r.portrait) << who;
    EXPECT_EQ(s.ui.Component<Text>(prefix + "SpeakerName")->text, r.name);
    EXPECT_EQ(s.ui.Component<Image>(prefix + "NameBar")->sprite, r.nameBar);
    const char* colour = std::string(r.speaker) == "Enemy" ? "NameColorEnemy" : "NameColorAlly";
    EXPECT_EQ(s.ui.Component<Text>(prefix + "SpeakerName")->color, s.ui.Component<Text>(colour)->color);

    // One letter at a time from 1 s on, typingSpeed apart; the end actions endingDelay after the
    // wait that follows the last letter.
    EXPECT_EQ(box->uiText->text, line);
    ASSERT_EQ(s.letterTimes.size(), line.size());
    EXPECT_NEAR(s.letterTimes.front(), 1.0, 0.0015);
    double worst = 0;
    for (size_t i = 1; i < s.letterTimes.size(); ++i)
      worst = std::max(worst, std::abs(s.letterTimes[i] - s.letterTimes[i - 1] - r.typingSpeed));
    EXPECT_LT(worst, 0.0015);
    EXPECT_NEAR(s.endTime, s.letterTimes.back() + r.typingSpeed + r.endingDelay, 0.0015);

    const auto traced = s.tw.TraceOfKind("dialogue");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["level"], r.levelIndex);
    EXPECT_EQ(traced[0]["speaker"], r.speaker);
    EXPECT_NEAR(traced[0]["t"].get<double>(), s.letterTimes.front(), 0.0015);

    if (r.voiceOver) {
      ASSERT_TRUE(box->EndingVoiceoverToPlay);
      EXPECT_EQ(box->EndingVoiceoverToPlay->name, r.voiceOver);
    } else {
      EXPECT_FALSE(box->EndingVoiceoverToPlay);
    }
  }
}

// The voice-over starts with the first letter and the tick sounds with each; both are silent when
// the player turned the sounds off, and the line is typed all the same.
TEST(TypewriterEffect, TheVoiceOverStartsWithTheFirstLetterAndTheSoundsFollowTheSoundSetting) {
  for (const float sounds : {1.0f, 0.0f}) {
    SCOPED_TRACE(sounds);
    DialogueScene s(10, false, ShippedDialogue());
    DataSaver::Sounds = sounds;
    s.gh->EndingCutScenePanel->SetActive(true);
    s.tw.StepSeconds(0.95);
    EXPECT_FALSE(s.ending->endingAudioVoiceOver->isPlaying());
    EXPECT_TRUE(s.ending->uiText->text.empty());
    s.tw.StepSeconds(0.07);
    EXPECT_EQ(s.ending->endingAudioVoiceOver->isPlaying(), sounds > 0);
    EXPECT_EQ(s.ending->tickSound->isPlaying(), sounds > 0);
    EXPECT_EQ(s.ending->uiText->text.size(), 1u);
  }
}

TEST(TypewriterEffect, ABackslashNInTheLineIsTypedAsALineBreak) {
  DialogueDef dialogue = ShippedDialogue();
  dialogue.opening.levelsStrings = {"Hold\\nfire"};
  dialogue.opening.lines = {{5, 0, IngameThings::General, 0.05f, 1.0f, {}}};
  DialogueScene s(5, true, dialogue);
  s.Play(s.opening);
  EXPECT_EQ(s.opening->uiText->text, "Hold\nfire");
  EXPECT_EQ(s.letterTimes.size(), 9u) << "the break is one letter";
}

// An ending box at a level without a line stays empty and runs its end actions after the pause
// and the ending delay; half a second later the action button replaces the panel, and 3 s after
// that the refusal button comes only where the stored global level asks for an ad.
TEST(TypewriterEffect, TheEndingBoxBringsUpTheActionButtonAndTheRefusalOnlyOnAdLevels) {
  struct Row {
    int globalLevel;
    std::vector<int> adLevels;
    bool refusal;
  };
  const Row rows[] = {{40, {40}, true}, {40, {3}, false}, {40, {}, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "global " << r.globalLevel << " ad levels " << r.adLevels.size());
    DialogueScene s(3, false, ShippedDialogue(), r.globalLevel, r.adLevels);
    // The final stop's panels wait with both buttons hidden.
    s.gh->LastCutsceneButton->SetActive(false);
    s.gh->LastCutsceneButtonMissOut->SetActive(false);
    s.Play(s.ending, 0.45);
    EXPECT_NEAR(s.endTime, 3.0, 0.0015);
    EXPECT_TRUE(s.ending->uiText->text.empty());
    EXPECT_TRUE(s.tw.TraceOfKind("dialogue").empty()) << "nothing was typed";
    EXPECT_TRUE(s.shown("EndingPortraitPlayer")) << "the speaker it had";
    EXPECT_TRUE(s.shown("EndingCutScenePanel"));
    EXPECT_FALSE(s.shown("LastCutsceneButton"));
    s.tw.StepSeconds(0.1);
    EXPECT_FALSE(s.shown("EndingCutScenePanel"));
    EXPECT_TRUE(s.shown("LastCutsceneButton"));
    s.tw.StepSeconds(2.9);
    EXPECT_FALSE(s.shown("LastCutsceneButtonMissOut"));
    s.tw.StepSeconds(0.2);
    EXPECT_EQ(s.shown("LastCutsceneButtonMissOut"), r.refusal);
  }
}

// In the level: the opening line is typed while the soldier waits hidden, and its end starts the
// level. From global level 36 on the level starts at once and nothing is typed.
TEST(TypewriterEffect, TheOpeningLineStartsTheLevelWhenItEndsAndIsSkippedAfterTheWrap) {
  const DialogueDef dialogue = ShippedDialogue();
  const std::string line = WithBreaks(dialogue.opening.levelsStrings.at(0));
  for (const int global : {1, 36}) {
    SCOPED_TRACE(global);
    LevelDef def = Level({Stop(2, 2)});
    def.hasStartingCutscene = true;
    ControllerScene scene;
    DataSaver::currentLevel = 1;
    DataSaver::GlobalLevels = global;
    scene.beforeStart = [&dialogue](ControllerScene& s) {
      GameObject* panel = s.gh->StartingCutScenePanel;
      UI::CreateObject("OpeningDialogueText", panel->transform())->AddComponent<Text>();
      StoryDialogueBuilder::Build(*s.gh, ObjectIndex(panel), dialogue);
    };
    scene.Build(def);
    if (global >= 36) {
      EXPECT_TRUE(scene.player->gameObject()->activeSelf());
      EXPECT_EQ(scene.player->Coverpoint.get(), scene.stop(0));
      scene.tw.StepSeconds(2);
      EXPECT_TRUE(scene.tw.TraceOfKind("dialogue").empty());
      continue;
    }
    const double start = scene.tw.world().clock().time();
    auto* box = scene.gh->StartingCutScenePanel->GetComponent<TypewriterEffect>();
    while (!scene.player->gameObject()->activeSelf() && scene.tw.world().clock().time() - start < 60) {
      EXPECT_EQ(scene.player->Coverpoint.get(), nullptr);
      scene.tw.Step();
    }
    EXPECT_EQ(box->uiText->text, line);
    // 1 s, the letters (each wait at least a 0.05 s), the 5.5 s ending delay.
    EXPECT_GE(scene.tw.world().clock().time() - start, 1 + 0.05 * static_cast<double>(line.size()) + 5.5 - 0.02);
    EXPECT_EQ(scene.player->Coverpoint.get(), scene.stop(0));
    EXPECT_FALSE(scene.gh->StartingCutScenePanel->activeSelf());
    EXPECT_EQ(scene.gh->MainUICanvas->alpha, 1.0f);
    ASSERT_EQ(scene.tw.TraceOfKind("dialogue").size(), 1u);
    EXPECT_EQ(scene.tw.TraceOfKind("dialogue")[0]["speaker"], "General");
  }
}

}  // namespace
}  // namespace gv::test
