// The analytics events' figures: the main-thread cost of logging one event (the analytics file
// line, and with delivery on also the queue line; per-call latencies as p50_us, p99_us, max_us),
// the events per second the queue takes to a server on 127.0.0.1 (items_per_second), and the
// bytes a level's events take in the queue (the game plays level 1 with the bot as a child
// process; nothing is sent, because no consent is given there).
//
// Run from a Release build on the disk the game would use (TMPDIR picks the directory).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsUploader.hpp"
#include "platform/sdk/SdkSettings.hpp"
#include "services/AnalyticsManager.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/Process.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using gv::AnalyticsUploader;

void ReportLatencies(benchmark::State& state, std::vector<double>& us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  const auto at = [&](double q) { return us[static_cast<size_t>(q * static_cast<double>(us.size() - 1))]; };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = us.back();
}

// One button event (a cloud and a game-analytics event): arg 0 the analytics file only, arg 1
// with delivery on (the gate holds, so the queue only grows; the run stays under its cap).
void BM_LogOneEvent(benchmark::State& state) {
  gv::test::TempDir dir;
  gv::test::LocalHttpServer server;
  gv::SdkSettings::SetDataDirectory(dir.path());
  std::string error;
  if (state.range(0) == 1 && !AnalyticsUploader::Start(dir.path(), server.url(), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<double> us;
  us.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto start = Clock::now();
    gv::AnalyticsManager::CustomBtnEvent("Play");
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  ReportLatencies(state, us);
  AnalyticsUploader::Stop();
  gv::SdkSettings::SetDataDirectory({});
}
BENCHMARK(BM_LogOneEvent)->Arg(0)->Arg(1)->Iterations(8000)->Unit(benchmark::kMicrosecond);

// Events queued and delivered (2xx) per second, in batches, to a server on this machine.
void BM_QueueThroughput(benchmark::State& state) {
  constexpr int kEvents = 5000;
  for (auto _ : state) {
    state.PauseTiming();
    gv::test::TempDir dir;
    gv::test::LocalHttpServer server;
    std::string error;
    if (!AnalyticsUploader::Start(dir.path(), server.url(), error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    AnalyticsUploader::SetGate(AnalyticsUploader::Gate::Send);
    state.ResumeTiming();
    for (int i = 0; i < kEvents; ++i) AnalyticsUploader::Enqueue(i * 0.01, "cloud", "BTN_Play", nlohmann::ordered_json::object());
    if (!AnalyticsUploader::WaitUntilDelivered(60)) state.SkipWithError("not delivered in 60 s");
    state.PauseTiming();
    AnalyticsUploader::Stop();
    AnalyticsUploader::SetGate(AnalyticsUploader::Gate::Hold);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_QueueThroughput)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The queue's bytes and events after the bot plays level 1 (what one POST of the level carries).
void BM_LevelEventBytes(benchmark::State& state) {
  for (auto _ : state) {
    gv::test::TempDir dir;
    const auto run = gv::test::RunGunvale("--headless --level 1 --autoplay --seconds 300 --analytics-url "
                                          "http://127.0.0.1:9/events --data-dir '" + dir.path().string() + "'");
    if (run.exitCode != 0) {
      state.SkipWithError(("the game exited with " + std::to_string(run.exitCode)).c_str());
      return;
    }
    const auto queue = dir.path() / AnalyticsUploader::kQueueFileName;
    std::ifstream in(queue);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    state.counters["events"] = static_cast<double>(lines);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(queue));
    state.counters["analytics_jsonl_bytes"] =
        static_cast<double>(std::filesystem::file_size(dir.path() / "analytics.jsonl"));
  }
}
BENCHMARK(BM_LevelEventBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
