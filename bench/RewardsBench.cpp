// The result screen's bars on the shipped layout: rebuilding the progress bar's row of a
// seven-level mission (icons and arrows from their templates, the fill started), and one frame
// of the result screen while the multiplier bar's arrow sweeps.
#include <benchmark/benchmark.h>

#include <memory>

#include "level/GameplayHandler.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/LevelsOnBar.hpp"
#include "rewards/RewardScenes.hpp"
#include "rewards/SmoothMultiplierArrow.hpp"
#include "rewards/content/RewardBarsLoader.hpp"

namespace gv {
namespace {

// The shipped result screen on a controller that never wakes, the results shown.
struct ResultScreen {
  World world;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  GameplayHandler* gh = nullptr;
  ObjectIndex ui;
  bool ok = false;

  ResultScreen() {
    Prefs::Install(store.get());
    const auto dir = ContentCatalogue::DefaultDirectory();
    auto layout = UiLayout::Load(dir / "ui" / "gunvale_controller.json");
    auto bars = RewardBarsLoader::Load(dir / RewardBarsLoader::kRelativePath);
    if (!layout || !bars) return;
    gh = GameObject::Create("GameplayHandler", nullptr, false)->AddComponent<GameplayHandler>();
    ui = ObjectIndex(UiLayout::Build(*layout.value));
    gh->MultiplierBarObj = ui.Get("MultiplierBarObj");
    gh->TotalRewardText = ui.Component<Text>("TotalRewardText");
    RewardScenes::Build(*gh, ui, *bars.value, *layout.value);
    ui.Get("LevelCompletePanel")->SetActive(true);
    ui.Get("ResultsP")->SetActive(true);
    ok = gh->levelsOnBar != nullptr;
  }
  ~ResultScreen() { Prefs::Install(nullptr); }
};

void BM_EnableLevelsBarSevenLevels(benchmark::State& state) {
  ResultScreen screen;
  if (!screen.ok) return state.SkipWithError("the shipped result screen did not load");
  DataSaver::GlobalLevels = 20;
  screen.gh->currentLevelIndex = 20;
  for (auto _ : state) {
    screen.gh->levelsOnBar->EnableLevelsBar();
    screen.world.Step();  // the old row goes at the end of the frame
  }
  state.counters["icons"] = static_cast<double>(screen.gh->levelsOnBar->spawnedLevelIcons.size());
}
BENCHMARK(BM_EnableLevelsBarSevenLevels);

void BM_ResultScreenFrameWithSweepingArrow(benchmark::State& state) {
  ResultScreen screen;
  if (!screen.ok) return state.SkipWithError("the shipped result screen did not load");
  screen.gh->TotalRewardPrivate = 160;
  screen.gh->MultiplierBarObj->SetActive(true);
  screen.world.Step();
  auto* bar = screen.gh->MultiplierBarObj->GetComponent<SmoothMultiplierArrow>();
  if (!bar || !bar->arrowTween.IsActive()) return state.SkipWithError("the arrow does not sweep");
  for (auto _ : state) screen.world.Step();
}
BENCHMARK(BM_ResultScreenFrameWithSweepingArrow);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
