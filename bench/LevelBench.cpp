// The level simulation: a whole level played headless in this process, from the loading panel to the
// level's end, with one finger put on the aim button as soon as the HUD shows and held there (at each
// stop the soldier peeks out, the crosshair is drawn onto the enemies and he fires until the stop is
// cleared). Nothing is drawn. Each iteration is one run of the level on seed 1; reported:
//   speed          simulated frames / 60 per real second (slow motion does not distort it)
//   ms_per_frame   real milliseconds of game logic per frame, over the whole run
//   fight_ms       the same over the frames from the first arrival at a stop to the level's end
//   frames, fight_frames, won (1 victory, 0 defeat or neither within 10 minutes), kills
// The environment's navigation mesh is read from the content (content/navmesh), as in the game; one
// untimed run comes first all the same, so a stale shipped mesh is built into the cache before the
// timing (NavBench measures the build). Level 2 is the smallest
// fight level; 33 and 34 are the busiest (six stops, the most enemies).
// Run in a Release build:
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF
//   cmake --build build/release -j4 --target LevelBench && build/release/bench/LevelBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/Scenes.hpp"
#include "app/ScriptRunner.hpp"
#include "level/EnvironmentNavigation.hpp"
#include "level/GameContent.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/core/Core.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/Random.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/Process.hpp"

namespace gv {
namespace {

constexpr double kMaxRunSeconds = 600;  // unscaled game seconds: a run that neither wins nor loses
constexpr int kAimFinger = 0;

struct LevelRun {
  int frames = 0;
  int fightFrames = 0;
  double seconds = 0;       // real seconds spent in the frames
  double fightSeconds = 0;  // of them, from the first arrival at a stop
  bool won = false;
  bool ended = false;
  int kills = 0;
};

// The game around the runs: the content, the service stand-ins and the navigation cache in a
// temporary data directory, and no log output.
class Game {
 public:
  Game() {
    Log::SetSink([](Log::Level, std::string_view) {});
    std::vector<std::string> errors;
    if (!GameContent::loaded() && !GameContent::Load(ContentCatalogue::DefaultDirectory(), errors))
      error = errors.empty() ? "the shipped content does not load" : errors.front();
    ConfigureServices(dataDir_.path(), AdFillMode::Fill);
    EnvironmentNavigation::SetShippedDirectory(ContentCatalogue::DefaultDirectory() / "navmesh");
    EnvironmentNavigation::SetCacheDirectory(dataDir_.path() / "navmesh");
  }
  ~Game() {
    EnvironmentNavigation::SetShippedDirectory({});
    EnvironmentNavigation::SetCacheDirectory({});
    Log::SetSink(nullptr);
  }

  std::string error;

 private:
  test::TempDir dataDir_;
};

// The aim button's centre once the HUD is up (the pause button shows with it), else nothing.
bool AimButtonCentre(Vector2& centre) {
  GameObject* pause = FindScriptObject("PauseButton");
  GameObject* aim = FindScriptObject("AimAndFireBtn");
  if (!pause || !pause->activeInHierarchy() || !aim || !aim->activeInHierarchy()) return false;
  const Rect r = aim->GetComponent<RectTransform>()->ScreenRect();
  centre = {r.x + r.width / 2, r.y + r.height / 2};
  return true;
}

LevelRun PlayWithTheAimHeld(int level) {
  LevelRun run;
  bool fighting = false;
  Trace::SetSink([&](const Trace::Fields& r) {
    const std::string kind = r.value("kind", "");
    if (kind == "stop" && r.value("event", "") == "arrive") fighting = true;
    if (kind == "enemyDeath") ++run.kills;
    if (kind == "level") {
      run.ended = true;
      run.won = r.value("event", "") == "victory";
    }
  });
  // A fresh save for every run, so each is the same run.
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  Prefs::Install(store.get());
  {
    World world;
    DataSaver::currentLevel = level;
    DataSaver::GlobalLevels = level;
    DataSaver::PPAccepted = 1;
    Random::InitState(1);
    Scenes::RegisterAll();
    SceneManager::LoadScene(MenuScenes::kLevelStart);
    bool aimHeld = false;
    using Clock = std::chrono::steady_clock;
    while (!run.ended && world.clock().unscaledTime() < kMaxRunSeconds) {
      Vector2 centre;
      if (!aimHeld && AimButtonCentre(centre)) {
        Input::InjectDown(kAimFinger, centre);
        aimHeld = true;
      }
      const bool fightFrame = fighting;
      const Clock::time_point start = Clock::now();
      world.Step(World::kHeadlessFrame);
      const double spent = std::chrono::duration<double>(Clock::now() - start).count();
      ++run.frames;
      run.seconds += spent;
      if (fightFrame) {
        ++run.fightFrames;
        run.fightSeconds += spent;
      }
    }
    if (aimHeld) Input::InjectUp(kAimFinger);
  }
  Prefs::Install(nullptr);
  Trace::SetSink(nullptr);
  return run;
}

void BM_LevelWithTheAimHeld(benchmark::State& state) {
  Game game;
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  const int level = static_cast<int>(state.range(0));
  PlayWithTheAimHeld(level);  // fills the navigation cache
  LevelRun total;
  int runs = 0, won = 0;
  for (auto _ : state) {
    const LevelRun run = PlayWithTheAimHeld(level);
    state.SetIterationTime(run.seconds);
    total.frames += run.frames;
    total.fightFrames += run.fightFrames;
    total.seconds += run.seconds;
    total.fightSeconds += run.fightSeconds;
    total.kills += run.kills;
    won += run.won ? 1 : 0;
    ++runs;
  }
  if (runs == 0 || total.frames == 0) return;
  state.counters["speed"] = total.frames / 60.0 / total.seconds;
  state.counters["ms_per_frame"] = 1000 * total.seconds / total.frames;
  state.counters["fight_ms"] = total.fightFrames ? 1000 * total.fightSeconds / total.fightFrames : 0;
  state.counters["frames"] = static_cast<double>(total.frames) / runs;
  state.counters["fight_frames"] = static_cast<double>(total.fightFrames) / runs;
  state.counters["won"] = static_cast<double>(won) / runs;
  state.counters["kills"] = static_cast<double>(total.kills) / runs;
}
BENCHMARK(BM_LevelWithTheAimHeld)
    ->ArgName("level")
    ->Arg(2)
    ->Arg(33)
    ->Arg(34)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
