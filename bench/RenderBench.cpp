// Frames of the desktop window: level 2 and the busiest level (33: the most boxes) played at
// 1280 x 720 under a virtual X server with Mesa's software GL, with its default threads and with
// LP_NUM_THREADS=1. Each run is a separate game process; its log lines give the frames per second,
// the mean frame time split into game logic and drawing, and the scale the 3D scene was drawn at
// (final and lowest: the run ends in the level, well after the loading panel). Skipped without xvfb-run or without
// the window in the build, so the benchmarks still need no display.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr const char* kSeconds = "10";  // of the wall clock: 3 of warm-up, then measured frames

std::filesystem::path GameBinary() {
  // build/<kind>/bench/RenderBench -> build/<kind>/gunvale
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "gunvale";
}

struct Figures {
  double fps = 0, logicMs = 0, drawMs = 0;
  double finalScale = 0, lowestScale = 0;  // of the window; 0 when the log does not say
  bool ok = false;
};

Figures ReadFigures(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line;
  Figures f;
  while (std::getline(in, line)) {
    if (const size_t scaleAt = line.find("render scale: final "); scaleAt != std::string::npos) {
      std::sscanf(line.c_str() + scaleAt, "render scale: final %lf, lowest %lf", &f.finalScale, &f.lowestScale);
      continue;
    }
    const size_t at = line.find("window frames: frames ");
    if (at == std::string::npos) continue;
    int frames = 0;
    Figures read;
    if (std::sscanf(line.c_str() + at, "window frames: frames %d, %lf fps, logic %lf ms, drawing %lf ms", &frames,
                    &read.fps, &read.logicMs, &read.drawMs) == 4) {
      f.fps = read.fps;
      f.logicMs = read.logicMs;
      f.drawMs = read.drawMs;
      f.ok = true;
    }
  }
  return f;
}

void BM_WindowFrames(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool oneThread = state.range(1) == 1;
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    state.SkipWithError("xvfb-run is not installed (scripts/install-deps.sh installs it)");
    return;
  }
  char pattern[] = "/tmp/gunvale-render-bench-XXXXXX";
  const std::filesystem::path dir = ::mkdtemp(pattern);
  Figures f;
  for (auto _ : state) {
    const std::string command = std::string("xvfb-run -a -s \"-screen 0 1280x720x24\" env ") +
                                (oneThread ? "LP_NUM_THREADS=1 " : "") + GameBinary().string() + " --level " +
                                std::to_string(level) + " --seconds " + kSeconds +
                                " --window 1280x720 --no-frame-cap --data-dir " + dir.string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("the game did not run under Xvfb (built without the window?)");
      break;
    }
    f = ReadFigures(dir / "gunvale.log");
  }
  std::filesystem::remove_all(dir);
  if (!f.ok) {
    state.SkipWithError("no frame figures in the game's log");
    return;
  }
  state.counters["fps"] = f.fps;
  state.counters["frame_ms"] = f.logicMs + f.drawMs;
  state.counters["logic_ms"] = f.logicMs;
  state.counters["draw_ms"] = f.drawMs;
  state.counters["cores"] = std::thread::hardware_concurrency();
  state.counters["scale"] = f.finalScale;
  state.counters["lowest_scale"] = f.lowestScale;
}

// Arguments: level index, LP_NUM_THREADS=1 (1) or Mesa's default (0).
BENCHMARK(BM_WindowFrames)
    ->ArgNames({"level", "one_thread"})
    ->Args({2, 0})
    ->Args({33, 0})
    ->Args({2, 1})
    ->Args({33, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
