#pragma once

#include <gtest/gtest.h>

#include <string>

#include "level/ControllerScene.hpp"
#include "level/FinalCutSceneBuilder.hpp"
#include "level/FinalCutSceneStage.hpp"
#include "level/LootBoxOpen.hpp"
#include "level/content/FinalCutScenesLoader.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UiLayout.hpp"
#include "rewards/LevelRewardManager.hpp"

namespace gv::test {

// A level that fights at one stop and ends at a final cut-scene stop of `type`.
inline LevelDef CutSceneLevel(LastCutSceneType type) {
  CoverPointDef final;
  final.currentcover = Cover::hasLastCutscene;
  final.lastCutSceneType = type;
  return Level({Stop(1, 1), final});
}

// The controller scene with the shipped final cut-scene objects: the controller's authored
// layout (panels, buttons, the loot box, the reward slots) and the shipped cut-scene content,
// wired as the game's scene builder wires them, with a reward table the test chooses.
struct FinalCutSceneScene {
  ControllerScene scene;
  UiNode layout;
  FinalCutScenesDef cutScenes;
  LevelRewardsDef rewards;
  ObjectIndex ui;
  std::vector<int> adLevels;

  FinalCutSceneScene() {
    const auto dir = ContentCatalogue::DefaultDirectory();
    auto l = UiLayout::Load(dir / "ui" / "gunvale_controller.json");
    auto c = FinalCutScenesLoader::Load(dir / FinalCutScenesLoader::kRelativePath,
                                        {FinalCutSceneStage::EventNames(), LootBoxOpen::EventNames()});
    EXPECT_TRUE(l.ok() && c.ok());
    if (l) layout = *l.value;
    if (c) cutScenes = *c.value;
    scene.beforeStart = [this](ControllerScene& s) { Wire(*s.gh); };
  }

  void Build(const LevelDef& level) { scene.Build(level); }
  void Build(const std::vector<LevelDef>& levels) { scene.Build(levels); }

  GameplayHandler& gh() const { return *scene.gh; }
  LevelRewardManager& rewardsOf() const { return *scene.gh->levelRewardManager; }
  GameObject* object(const std::string& name) const { return ui.Get(name); }
  bool shown(const std::string& name) const {
    GameObject* o = ui.Get(name);
    return o && o->activeInHierarchy();
  }
  void press(const std::string& name) const { ui.Component<Button>(name)->onClick.Invoke(); }
  std::vector<nlohmann::ordered_json> levelEvents(const std::string& event) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& r : scene.tw.TraceOfKind("level"))
      if (r["event"] == event) found.push_back(r);
    return found;
  }

  // Clears the fighting stop and steps until the soldier stands at the final stop (at most a
  // minute); false if he never gets there.
  bool ReachFinalStop() {
    if (!scene.ArriveAtStop()) return false;
    ControllerScene::Defeat(scene.stop(0), 1);
    for (int frame = 0; frame < 60 * 60 && levelEvents("finalStop").empty(); ++frame) scene.tw.Step();
    return !levelEvents("finalStop").empty();
  }
  // Steps until `name` is shown (at most `seconds`); false if it never is.
  bool StepUntilShown(const std::string& name, double seconds = 10) {
    for (int frame = 0; frame < seconds * 60 && !shown(name); ++frame) scene.tw.Step();
    return shown(name);
  }

 private:
  void Wire(GameplayHandler& h) {
    ui = ObjectIndex(UiLayout::Build(layout));
    h.MainUICanvas = ui.Component<CanvasGroup>("MainUICanvas");
    h.StartingCutsceneCanvas = ui.Component<CanvasGroup>("StartingCutsceneCanvas");
    h.LastCutsceneRewardPanelCutsceneCanvas = ui.Component<CanvasGroup>("LastCutsceneRewardPanelCutsceneCanvas");
    h.EndingCutScenePanel = ui.Get("EndingCutScenePanel");
    h.OpenLastCutscenePanel = ui.Get("OpenLastCutscenePanel");
    h.OpenLastCutsceneText = ui.Component<Text>("OpenLastCutsceneText");
    h.OpenLastCutsceneBtnImage = ui.Component<Image>("OpenLastCutsceneBtnImage");
    h.CutSceneButtonText = ui.Component<Text>("CutSceneButtonText");
    h.EndingCutSceneButtonText = ui.Component<Text>("EndingCutSceneButtonText");
    h.LastCutsceneButton = ui.Get("LastCutsceneButton");
    h.LastCutsceneButtonMissOut = ui.Get("LastCutsceneButtonMissOut");
    h.BriefcaseRewardsPanel = ui.Get("BriefcaseRewardsPanel");
    h.CurrentLvlLastCutSceneText = ui.Component<Text>("CurrentLvlLastCutSceneText");
    h.PreviousLvlLastCutSceneText = ui.Component<Text>("PreviousLvlLastCutSceneText");
    h.WeaponRewardPopUpFromCrate = ui.Get("WeaponRewardPopUpFromCrate");
    h.ClaimAndEquipBtnOnWeaponReward = ui.Get("ClaimAndEquipBtnOnWeaponReward");
    h.levelsToShowVideoRewardOnCutscene = adLevels;
    h.lootBoxOpen = nullptr;  // the layout's loot box replaces the fixture's
    FinalCutSceneBuilder::Build(h, ui, layout, {&cutScenes, &rewards, 9, 6}, h.characterActions->transform());
    for (const Handle<LevelsHandler>& level : h.levels) FinalCutSceneBuilder::AddStopTimeline(*level, cutScenes);
  }
};

}  // namespace gv::test
