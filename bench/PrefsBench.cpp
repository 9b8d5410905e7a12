// The cost of the progress store on the main thread: a property read (from the store's memory),
// a property write (one WAL commit, no fsync, with the background checkpointer running) and, in
// the same run, a bare SQLite INSERT OR REPLACE commit in the same journal mode, so the store's
// own overhead shows as the ratio of the two medians. Per-write latencies are reported as the
// counters p50_us, p99_us and max_us.
//
// Run from a Release build on the disk the game would use (TMPDIR picks the directory).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.hpp"
#include "progress/DataSaver.hpp"

namespace {

using Clock = std::chrono::steady_clock;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gunvale-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Records one latency per iteration and reports the percentiles as counters.
class Latencies {
 public:
  void Reserve(size_t n) { samples_.reserve(n); }
  void Add(Clock::duration d) { samples_.push_back(std::chrono::duration<double, std::micro>(d).count()); }
  void Report(benchmark::State& state, const std::string& prefix = "") {
    if (samples_.empty()) return;
    std::sort(samples_.begin(), samples_.end());
    const auto at = [&](double q) {
      return samples_[static_cast<size_t>(q * static_cast<double>(samples_.size() - 1))];
    };
    state.counters[prefix + "p50_us"] = at(0.50);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "max_us"] = samples_.back();
  }

 private:
  std::vector<double> samples_;
};

struct InstalledStore {
  BenchDir dir;
  std::unique_ptr<gv::PrefsStore> store;
  InstalledStore() {
    store = std::move(gv::PrefsStore::Open(dir.path() / "prefs.sqlite").store);
    if (!store) std::abort();
    gv::Prefs::Install(store.get());
  }
  ~InstalledStore() { gv::Prefs::Install(nullptr); }
};

void BM_DataSaverRead(benchmark::State& state) {
  InstalledStore installed;
  gv::DataSaver::Cash = 120;
  for (auto _ : state) {
    const int32_t cash = gv::DataSaver::Cash;
    benchmark::DoNotOptimize(cash);
  }
}
BENCHMARK(BM_DataSaverRead);

void BM_DataSaverIndexedRead(benchmark::State& state) {
  InstalledStore installed;
  int32_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gv::DataSaver::GetCharacterHealth(index));
    index = (index + 1) & 7;
  }
}
BENCHMARK(BM_DataSaverIndexedRead);

void BM_DataSaverWrite(benchmark::State& state) {
  InstalledStore installed;
  Latencies latencies;
  latencies.Reserve(1 << 20);
  int32_t value = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    gv::DataSaver::Cash = ++value;
    latencies.Add(Clock::now() - start);
  }
  latencies.Report(state);
}
BENCHMARK(BM_DataSaverWrite)->UseRealTime();

// What the store does per write, without the store: one prepared INSERT OR REPLACE, autocommit,
// WAL with synchronous=NORMAL and SQLite's own automatic checkpoints (which sync on this thread).
class BareCommit {
 public:
  explicit BareCommit(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                 "('int','float','string')), value NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, ?2, ?3)", -1,
                       &insert_, nullptr);
  }
  ~BareCommit() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }
  bool Write(int32_t value) {
    sqlite3_bind_text(insert_, 1, "CashString", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert_, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int(insert_, 3, value);
    const bool done = sqlite3_step(insert_) == SQLITE_DONE;
    sqlite3_reset(insert_);
    return done;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

void BM_BareSqliteCommit(benchmark::State& state) {
  BenchDir dir;
  BareCommit bare(dir.path() / "bare.sqlite");
  Latencies latencies;
  latencies.Reserve(1 << 20);
  int32_t value = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!bare.Write(++value)) state.SkipWithError("bare commit failed");
    latencies.Add(Clock::now() - start);
  }
  latencies.Report(state);
}
BENCHMARK(BM_BareSqliteCommit)->UseRealTime();

// The two writes alternated in one loop, so both meet the same machine (this one is shared and
// noisy): the ratio of their medians is the store's overhead.
void BM_DataSaverWriteBesideBareCommit(benchmark::State& state) {
  InstalledStore installed;
  BenchDir bareDir;
  BareCommit bare(bareDir.path() / "bare.sqlite");
  Latencies store, plain;
  store.Reserve(1 << 20);
  plain.Reserve(1 << 20);
  int32_t value = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    gv::DataSaver::Cash = ++value;
    const auto middle = Clock::now();
    if (!bare.Write(value)) state.SkipWithError("bare commit failed");
    plain.Add(Clock::now() - middle);
    store.Add(middle - start);
  }
  store.Report(state, "store_");
  plain.Report(state, "bare_");
  if (state.counters.count("bare_p50_us") && state.counters["bare_p50_us"] > 0) {
    state.counters["ratio_p50"] = state.counters["store_p50_us"] / state.counters["bare_p50_us"];
  }
}
BENCHMARK(BM_DataSaverWriteBesideBareCommit)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
