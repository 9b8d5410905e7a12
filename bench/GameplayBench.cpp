// The level's costs: loading an environment with the controller scene on top, and one gameplay
// frame with the full HUD while the soldier runs his route (animator, camera brain, route follower).
//   build/release/bench/GameplayBench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Scenes.hpp"
#include "level/GameContent.hpp"
#include "level/GameplayHandler.hpp"
#include "player/CharacterActions.hpp"
#include "player/PathFollower.hpp"
#include "platform/core/Core.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/HeadlessGame.hpp"

namespace gv {
namespace {

// The headless game, at level 12.
struct Game : HeadlessGame {
  Game() {
    DataSaver::currentLevel = 12;
    DataSaver::GlobalLevels = 12;
  }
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

// Every timed frame has the soldier running: at a stop he is sent back to the route's start
// outside the timing.
void BM_GameplayFrameWithTheSoldierRunning(benchmark::State& state) {
  Game game;
  World world;
  Scenes::RegisterAll();
  CreateServiceObjects();
  SceneManager::LoadScene("ValkyrieEnvironment");
  while (!SceneManager::GetSceneByName("Gunvale Controller")) world.Step();
  world.StepFrames(2);
  PathFollower* route = GameplayHandler::instance->characterActions->pathFollower;
  for (auto _ : state) {
    if (!route->isMoving) {
      state.PauseTiming();
      route->currentWaypointIndex = 0;
      route->StartFollowing();
      state.ResumeTiming();
    }
    world.Step();
  }
}
BENCHMARK(BM_GameplayFrameWithTheSoldierRunning)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
