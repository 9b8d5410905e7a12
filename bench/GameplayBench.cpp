// The level spine's costs: loading an environment with the controller scene on top, and one
// idle gameplay frame with the full HUD.
//   build/release/bench/GameplayBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Scenes.hpp"
#include "level/GameContent.hpp"
#include "platform/core/Core.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"

namespace gv {
namespace {

struct Game {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "gunvale-bench";
  Game() {
    Log::SetSink([](Log::Level, std::string_view) {});
    std::filesystem::create_directories(dir);
    Prefs::Install(store.get());
    std::vector<std::string> errors;
    if (!GameContent::loaded() && !GameContent::Load(ContentCatalogue::DefaultDirectory(), errors)) std::abort();
    ConfigureServices(dir, AdFillMode::Fill);
    DataSaver::currentLevel = 12;
    DataSaver::GlobalLevels = 12;
  }
  ~Game() { Prefs::Install(nullptr); }
};

// From the request to the frame after the controller scene's objects have started.
void BM_LoadEnvironmentWithController(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    World world;
    Scenes::RegisterAll();
    CreateServiceObjects();
    SceneManager::LoadScene("ValkyrieEnvironment");
    while (!SceneManager::GetSceneByName("Gunvale Controller")) world.Step();
    world.StepFrames(2);
    state.PauseTiming();
    // The world's end is not part of the load.
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadEnvironmentWithController)->Unit(benchmark::kMillisecond);

void BM_IdleGameplayFrameWithFullHud(benchmark::State& state) {
  Game game;
  World world;
  Scenes::RegisterAll();
  CreateServiceObjects();
  SceneManager::LoadScene("ValkyrieEnvironment");
  while (!SceneManager::GetSceneByName("Gunvale Controller")) world.Step();
  world.StepFrames(120);
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_IdleGameplayFrameWithFullHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
