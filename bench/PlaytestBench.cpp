// The playtest bot's costs: one whole level played by the bot headless, in this process, as
// `speed` (simulated frames / 60 per real second) and logic time per frame; level 2 and the
// busiest level (the most enemies in the content). Then the peak resident memory of a whole
// `gunvale playtest` over every level, the largest of its child processes.
//   build/release/bench/PlaytestBench
//   build/release/bench/PlaytestBench --benchmark_filter=Level   (without the whole playtest)
//
// Current figures (15-core development machine shared with other builds, load average 4 to 15,
// Release, seed 1, medians of five, each beside the previous build in the same run): the frame's
// passes read their flags eight at a time, the canvas walk also finds what lies under the held
// finger, a quiet contact pass ends at once, content reading words ranges only for messages, the
// bot's view searches its names among a list kept until objects are created.
//                                             previous build       this build
//   this bench, level 2      speed            403 (0.041 ms logic) 462 (0.036 ms logic a frame)
//   this bench, level 34     speed            137 (0.122 ms logic) 152 (0.110 ms logic a frame)
//   `gunvale playtest --levels 2,5,8,18,22,31,34 --seeds 1 --jobs 3`, speed per run:
//     level 2, 5, 8, 18                         241, 238, 220, 190   269, 276, 242, 201
//     level 22, 31, 34                          247, 177, 133        282, 192, 144
//   `gunvale playtest --seeds 1 --jobs 3` once (load average about 15): speed per run 99 to 243
//     against 118 to 355, the whole playtest 11.3 s against 10.1 s, peak resident memory
//     (largest child) 41 MB in both
//   a headless start to 0.1 s of level 2         0.055 s              0.040 s
// The per-run speed of the late levels is their frames' logic, mostly Bullet's step of the
// falling ragdolls: see LevelBench.
//
// The figures before those:
//                                             previous build       that build
//   this bench, level 2      speed            354                  359 (mesh read in both)
//   this bench, level 34     speed            119 (0.141 ms logic) 130 (0.130 ms logic a frame)
//   `gunvale playtest --seeds 1 --jobs 3`, every level in a fresh process and data directory:
//     speed per run, start-up included          50 to 307            118 to 471
//     level 2                                   52                   242
//     levels 21-30 (each cuts its variant)      53 to 101            131 to 240
//     peak resident memory (largest child)      137 MB               34 MB
//   a fresh data directory to 4 s of level 22   1.52 s (0.07 s warm)  0.067 s (the same warm)
// Earlier figures, kept for the history of these costs:
//                            before           after corpses sleep (joints built, still colliders
//                                             asleep, cached world matrices, fewer bounds refreshes)
//   this bench, level 2      -                speed 110-136, 0.12 ms logic a frame (quiet machine)
//   this bench, level 34     -                speed 43-48, 0.35 ms logic a frame (quiet machine)
//   level 34, one game run   18.4 s CPU for 22800 frames (speed 21)   6.8 s (speed 56)
//   `gunvale playtest --levels 34 --seeds 1`   speed 19-20           speed 48-52
//   `gunvale playtest --levels 2 --seeds 1`    speed 30              speed 34: of its 1.2 s, the
//                                             cold build of the environment's navigation mesh
//                                             takes about 0.85 s (the runs of one playtest share it)
// Then the frame's passes skip disabled behaviours and empty callbacks, headless runs skip clip
// synthesis, the hand-over to Bullet waits for a query or the step, colliders keep what they
// built, transforms work out their world change stamp once per change, modules and exact
// components are found by type slot. Five runs on a quiet machine:
//   this bench, level 2      speed 167-238 (median 232), 0.071-0.10 ms logic a frame
//   this bench, level 34     speed 66-75 (median 74), 0.23-0.25 ms logic a frame
//   `gunvale playtest --levels 2 --seeds 1`   speed 31: a fresh process and data directory, whose
//                                             navigation mesh is built cold (1.2 s of its 1.4 s);
//                                             with the mesh built, the same run takes 0.3 s
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/AutoPlayer.hpp"
#include "app/Scenes.hpp"
#include "level/EnvironmentNavigation.hpp"
#include "level/GameContent.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/core/Core.hpp"
#include "platform/math/Random.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/HeadlessGame.hpp"

extern char** environ;

namespace gv {
namespace {

constexpr double kCapSeconds = 900;  // of game frames, as the playtest's children

// The headless game with its navigation meshes read from the content, as the game's start does
// (a mesh the content lacks is built once into the cache and then read).
struct Game : HeadlessGame {
  Game() {
    EnvironmentNavigation::SetShippedDirectory(ContentCatalogue::DefaultDirectory() / "navmesh");
    EnvironmentNavigation::SetCacheDirectory(dir / "navmesh");
  }
  ~Game() {
    Trace::SetSink(nullptr);
    EnvironmentNavigation::SetShippedDirectory({});
  }
};

int EnemiesOf(const LevelDef& level) {
  int n = 0;
  for (const CoverPointDef& stop : level.coverPoints) n += static_cast<int>(stop.enemyDetailsToBeAdded.size());
  return n;
}

int BusiestLevel() {
  Game game;
  const auto& levels = GameContent::catalogue().levels;
  int busiest = 1;
  for (size_t i = 1; i < levels.size(); ++i)
    if (EnemiesOf(levels[i]) > EnemiesOf(levels[static_cast<size_t>(busiest)])) busiest = static_cast<int>(i);
  return busiest;
}

// The bot plays level `state.range(0)` on seed 1 from the loading panel to its victory.
void BM_BotPlaysLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Game game;
  int64_t frames = 0, playFrames = 0;
  double seconds = 0, playSeconds = 0;
  bool won = false;
  for (auto _ : state) {
    World world;
    Random::InitState(1);
    DataSaver::currentLevel = level;
    DataSaver::GlobalLevels = level;
    DataSaver::PPAccepted = 1;
    DataSaver::SecondWeaponSlot = 1;
    won = false;
    Trace::SetSink([&won](const Trace::Fields& r) {
      if (r.value("kind", "") == "level" && r.value("event", "") == "victory") won = true;
    });
    Scenes::RegisterAll();
    CreateServiceObjects();
    SceneManager::LoadScene(MenuScenes::kLevelStart);
    GameObject* o = GameObject::Create("AutoPlayer", nullptr, false);
    GameObject::DontDestroyOnLoad(o);
    o->AddComponent<AutoPlayer>()->seed = 1;
    o->SetActive(true);
    const auto start = std::chrono::steady_clock::now();
    const int64_t cap = static_cast<int64_t>(kCapSeconds / World::kHeadlessFrame);
    int64_t n = 0;
    // The loading panel and the level's scenes first: their frames count for the speed, as in
    // the playtest, but not for the logic time of a played frame.
    for (; n < cap && !SceneManager::GetSceneByName("Gunvale Controller"); ++n) world.Step(World::kHeadlessFrame);
    const auto played = std::chrono::steady_clock::now();
    const int64_t loadFrames = n;
    for (; n < cap && !won; ++n) world.Step(World::kHeadlessFrame);
    const auto end = std::chrono::steady_clock::now();
    seconds += std::chrono::duration<double>(end - start).count();
    playSeconds += std::chrono::duration<double>(end - played).count();
    frames += n;
    playFrames += n - loadFrames;
    Trace::SetSink(nullptr);
  }
  state.counters["level"] = level;
  state.counters["won"] = won;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["speed"] = static_cast<double>(frames) / 60.0 / seconds;
  state.counters["logic_ms_per_frame"] = 1000.0 * playSeconds / static_cast<double>(playFrames);
  state.counters["play_speed"] = static_cast<double>(playFrames) / 60.0 / playSeconds;
}
BENCHMARK(BM_BotPlaysLevel)->Arg(2)->Arg(BusiestLevel())->Iterations(1)->Unit(benchmark::kSecond);

// `gunvale playtest` over every level on this machine's default jobs; the peak resident set of
// the largest child (every run is one), from the children's resource usage.
void BM_WholePlaytestPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<std::string> args = {GUNVALE_BINARY, "playtest", "--seeds", "1"};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, GUNVALE_BINARY, &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("the game binary cannot be started");
      break;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    state.counters["exit_code"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    state.counters["cores"] = std::thread::hardware_concurrency();
  }
}
BENCHMARK(BM_WholePlaytestPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
