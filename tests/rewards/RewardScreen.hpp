#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "level/GameplayHandler.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "rewards/LevelsOnBar.hpp"
#include "rewards/RewardScenes.hpp"
#include "rewards/content/RewardBarsLoader.hpp"

namespace gv::test {

// The shipped result screen: the controller's authored layout and the shipped reward bars, built
// into a controller the way the controller scene does it. Tests change `bars` before BuildInto.
struct RewardScreen {
  UiNode layout;
  RewardBarsDef bars;
  ObjectIndex ui;

  static std::filesystem::path Shipped(const char* relative) {
    return ContentCatalogue::DefaultDirectory() / relative;
  }

  RewardScreen() {
    auto loadedLayout = UiLayout::Load(Shipped("ui/gunvale_controller.json"));
    auto loadedBars = RewardBarsLoader::Load(Shipped(RewardBarsLoader::kRelativePath));
    EXPECT_TRUE(loadedLayout.ok() && loadedBars.ok());
    if (loadedLayout) layout = *loadedLayout.value;
    if (loadedBars) bars = *loadedBars.value;
  }

  // Builds the layout and the bars, and wires the controller's result-screen fields the bars use.
  void BuildInto(GameplayHandler& gh) {
    ui = ObjectIndex(UiLayout::Build(layout));
    gh.LevelCompletePanel = ui.Get("LevelCompletePanel");
    gh.ResultsP = ui.Get("ResultsP");
    gh.MultiplierBarObj = ui.Get("MultiplierBarObj");
    gh.TotalRewardText = ui.Component<Text>("TotalRewardText");
    gh.levelsOnBar = RewardScenes::Build(gh, ui, bars, layout);
  }

  // What the victory flow does before the bars act: the result panel and its results shown.
  void ShowResults() const {
    ui.Get("LevelCompletePanel")->SetActive(true);
    ui.Get("ResultsP")->SetActive(true);
  }
  Text* text(const std::string& name) const { return ui.Component<Text>(name); }
};

}  // namespace gv::test
