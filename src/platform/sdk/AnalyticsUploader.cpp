/*
 * Delivers analytics events over HTTP from a queue that survives restarts. Enqueue gives each
 * event a number, appends it to the queue file and keeps it in memory; one background thread
 * gathers batches, posts them and, on success, drops them and records the highest number
 * acknowledged. The consent gate decides whether events are kept and sent, and a refusal empties
 * the queue. The static functions forward to one current Delivery, which must load its files
 * before its thread starts.
 */
#include "platform/sdk/AnalyticsUploader.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "platform/core/Log.hpp"
#include "platform/net/HttpAddress.hpp"
#include "platform/net/HttpClient.hpp"

namespace gv {
namespace {

using json = nlohmann::ordered_json;
using Seconds = std::chrono::duration<double>;

struct QueuedEvent {
  uint64_t seq = 0;
  std::string text;  // the event's JSON, as it is sent and as its line of the queue file
};

// Kept outside Delivery so that consent outlives any single delivery. It is atomic because the
// delivery thread reads it while SetGate stores to it.
std::atomic<AnalyticsUploader::Gate> gGate{AnalyticsUploader::Gate::Hold};

// Sixteen hex digits, zero-padded, from a generator seeded with two draws of the random device;
// the buffer has one more place for the terminator.
std::string NewInstallId() {
  std::random_device device;
  std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random()));
  return text;
}

// "<install>-<n>" split into its parts; false for an id of another shape.
bool SplitId(const std::string& id, std::string& install, uint64_t& seq) {
  // The last dash is the separator, so "ab-cd-12" gives the install "ab-cd" and the number 12. An
  // id with nothing before or after that dash is refused.
  const size_t dash = id.rfind('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 >= id.size()) return false;
  seq = 0;
  for (size_t i = dash + 1; i < id.size(); ++i) {
    // The bound is tested before multiplying: any seq that passes can be multiplied by ten and
    // take a digit up to 9 without overflowing.
    if (id[i] < '0' || id[i] > '9' || seq > (UINT64_MAX - 9) / 10) return false;
    seq = seq * 10 + static_cast<uint64_t>(id[i] - '0');
  }
  install = id.substr(0, dash);
  return true;
}

// Writes `text` to `file` through a temporary file and a rename, so a kill leaves the old or the
// new content, never half of one.
bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
  const auto temp = std::filesystem::path(file.string() + ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here makes a failed write show before the rename, so the old file stays in place.
    // The block ends first, which closes the temporary file before it is renamed.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

// One delivery with its queue file, state file and thread. Load fills the guarded fields without
// taking the lock, so it has to finish before StartThread. The destructor joins the thread, which
// uses this object until it returns.
class Delivery {
 public:
  Delivery(std::filesystem::path dir, std::string url) : dir_(std::move(dir)), url_(std::move(url)) {}
  ~Delivery() { StopThread(); }

  bool Load(std::string& error);
  void StartThread() { thread_ = std::thread([this] { Run(); }); }
  void StopThread();

  void Enqueue(double t, std::string_view backend, std::string_view name, const json& params);
  void Clear();
  void Wake() { wake_.notify_all(); }
  size_t pending() {
    std::lock_guard lock(mutex_);
    // The batch in flight is still in pending_, so the extra one matters after Acknowledge has
    // removed it: the count stays above zero until the state write has been attempted too.
    return pending_.size() + (inFlight_ ? 1 : 0);
  }
  size_t loaded() const { return loaded_; }

 private:
  void Run();
  // Reads pending_, so the caller must hold mutex_.
  bool MaySendNow() const { return gGate.load() == AnalyticsUploader::Gate::Send && !pending_.empty(); }
  void WriteState(uint64_t acked);
  void TruncateQueueFile();
  void Acknowledge(uint64_t lastSeq, uint64_t epoch);

  const std::filesystem::path dir_;
  const std::string url_;
  std::string install_;

  std::mutex mutex_;  // guards everything below and the queue file
  std::condition_variable wake_;
  std::deque<QueuedEvent> pending_;
  std::FILE* queueFile_ = nullptr;
  uint64_t next_ = 1;
  uint64_t acked_ = 0;
  // A batch remembers the value it left with; a different value on its return means its events
  // were already cleared.
  uint64_t epoch_ = 0;  // counts the times the queue was emptied
  bool inFlight_ = false;
  bool stop_ = false;
  bool droppedLogged_ = false;
  size_t loaded_ = 0;
  std::thread thread_;

  // Not taken while mutex_ is held: Clear and Acknowledge release the queue's lock before writing
  // the state, so the delivery thread's state write does not hold up Enqueue.
  std::mutex stateMutex_;  // orders the writes of the state file
  uint64_t stateWritten_ = 0;
};

// Rebuilds the queue from both files: the state gives the install id and the last acknowledged
// number, and the queue file gives the events above it. Missing files simply mean an empty queue.
bool Delivery::Load(std::string& error) {
  const auto stateFile = dir_ / AnalyticsUploader::kStateFileName;
  const auto queueFile = dir_ / AnalyticsUploader::kQueueFileName;
  if (std::ifstream in(stateFile); in) {
    try {
      const json state = json::parse(in);
      install_ = state.value("install", "");
      acked_ = state.value("acked", uint64_t{0});
    } catch (const std::exception&) {
      Log::Warning(Cat("AnalyticsUploader: ", stateFile.string(),
                       " is not a valid state; every queued event is sent (collectors count distinct ids)"));
    }
  }
  // Numbering starts from the acknowledged number as well as from the lines found: with acked 57
  // and an empty queue file, the next event is 58.
  uint64_t maxSeq = acked_;
  std::deque<QueuedEvent> kept;
  size_t bad = 0;
  if (std::ifstream in(queueFile); in) {
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      std::string install;
      uint64_t seq = 0;
      try {
        const json event = json::parse(line);
        if (!event.is_object() || !event.contains("id") || !event["id"].is_string() ||
            !SplitId(event["id"].get<std::string>(), install, seq)) {
          ++bad;
          continue;
        }
      } catch (const std::exception&) {
        ++bad;  // a line a killed process left half written
        continue;
      }
      // Without an install id from the state file, the first readable line supplies it, so new
      // events continue under the same id as the waiting ones.
      if (install_.empty()) install_ = install;
      maxSeq = std::max(maxSeq, seq);
      if (seq > acked_) kept.push_back({seq, std::move(line)});
    }
  }
  if (bad > 0)
    Log::Warning(Cat("AnalyticsUploader: ", queueFile.string(), ": ", bad, " unreadable line(s) skipped"));
  while (kept.size() > AnalyticsUploader::kMaxPending) kept.pop_front();
  if (install_.empty()) install_ = NewInstallId();
  next_ = maxSeq + 1;

  // Rewriting the file removes delivered and unreadable lines. It also ensures that the next
  // append starts on a line of its own, even if the last one was cut short.
  std::string text;
  for (const auto& event : kept) text += event.text + "\n";
  if (!WriteWhole(queueFile, text)) {
    error = Cat(queueFile.string(), " cannot be written");
    return false;
  }
  queueFile_ = std::fopen(queueFile.c_str(), "a");
  if (!queueFile_) {
    error = Cat(queueFile.string(), " cannot be opened for appending");
    return false;
  }
  WriteState(acked_);
  loaded_ = kept.size();
  pending_ = std::move(kept);
  return true;
}

// Stops in a fixed order: the flag is set under the lock, the thread is woken and joined, and then
// the file is closed. Joining without the lock matters, as the thread needs it to finish. It also
// works when no thread was started, as after a failed Load.
void Delivery::StopThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  if (queueFile_) std::fclose(queueFile_);
  queueFile_ = nullptr;
}

void Delivery::Enqueue(double t, std::string_view backend, std::string_view name, const json& params) {
  // The gate is read under the queue's lock: a refusal stores the gate and then empties the queue
  // under that lock, so an event raised as consent goes is either emptied with the queue or refused.
  std::unique_lock lock(mutex_);
  if (gGate.load() == AnalyticsUploader::Gate::Refuse) return;
  if (pending_.size() >= AnalyticsUploader::kMaxPending) {
    if (!droppedLogged_)
      Log::Warning(Cat("AnalyticsUploader: ", AnalyticsUploader::kMaxPending,
                       " events wait to be sent; further events are dropped until some are delivered"));
    droppedLogged_ = true;
    return;
  }
  const uint64_t seq = next_++;
  const json event{{"id", Cat(install_, "-", seq)},
                   {"t", t},
                   {"backend", std::string(backend)},
                   {"name", std::string(name)},
                   {"params", params}};
  // The same text goes to the file and into the batch, so a retry or a later run sends the event
  // unchanged.
  std::string text = event.dump(-1, ' ', false, json::error_handler_t::replace);
  if (queueFile_) {
    const std::string line = text + "\n";
    if (std::fputs(line.c_str(), queueFile_) < 0 || std::fflush(queueFile_) != 0)
      Log::Once("AnalyticsUploader.write", "AnalyticsUploader: writing the analytics queue failed; "
                                           "events not yet sent may be lost if the game stops");
  }
  pending_.push_back({seq, std::move(text)});
  const bool wake = gGate.load() == AnalyticsUploader::Gate::Send;
  lock.unlock();
  if (wake) wake_.notify_all();
}

// Empties the queue and counts every number given out so far as acknowledged. With next_ at 58,
// acked_ becomes 57, so a later Load ignores any line up to that number. The new epoch makes the
// thread disregard the answer to a batch still travelling and ends its retry wait.
void Delivery::Clear() {
  uint64_t acked = 0;
  {
    std::lock_guard lock(mutex_);
    pending_.clear();
    acked_ = next_ - 1;
    acked = acked_;
    ++epoch_;
    TruncateQueueFile();
  }
  WriteState(acked);
  wake_.notify_all();
}

// Called with mutex_ held. Buffered text is flushed first so that it cannot land in the file after
// the cut. The file is open for appending, so the next write goes to the new end.
void Delivery::TruncateQueueFile() {
  if (!queueFile_) return;
  std::fflush(queueFile_);
  if (::ftruncate(::fileno(queueFile_), 0) != 0)
    Log::Once("AnalyticsUploader.truncate", "AnalyticsUploader: the analytics queue file could not be emptied");
}

void Delivery::WriteState(uint64_t acked) {
  std::lock_guard lock(stateMutex_);
  // Clear and Acknowledge may arrive here in either order. If Clear has written 57 and a batch
  // ending at 40 comes afterwards, the maximum keeps 57 in the file.
  acked = std::max(acked, stateWritten_);
  const json state{{"install", install_}, {"acked", acked}};
  if (!WriteWhole(dir_ / AnalyticsUploader::kStateFileName, state.dump() + "\n")) {
    Log::Once("AnalyticsUploader.state", Cat("AnalyticsUploader: ", (dir_ / AnalyticsUploader::kStateFileName).string(),
                                             " cannot be written; delivered events may be sent again"));
    return;
  }
  stateWritten_ = acked;
}

// The batch up to `lastSeq` got its 2xx: drop it from the queue, unless the queue was emptied
// while it travelled.
void Delivery::Acknowledge(uint64_t lastSeq, uint64_t epoch) {
  bool write = false;
  {
    std::lock_guard lock(mutex_);
    if (epoch != epoch_) return;
    while (!pending_.empty() && pending_.front().seq <= lastSeq) pending_.pop_front();
    acked_ = std::max(acked_, lastSeq);
    // Room has been made, so a queue that fills up again is reported again.
    droppedLogged_ = false;
    write = true;
    if (pending_.empty()) TruncateQueueFile();  // nothing left to deliver: the file starts over
  }
  if (write) WriteState(lastSeq);
}

// The thread's loop: wait for permission and events, gather, post, then acknowledge or back off.
// The lock is held except during the post and the work that follows it, so the main thread can go
// on queueing meanwhile.
void Delivery::Run() {
  int failures = 0;
  const std::string where = HttpAddress::ForLog(url_);
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || MaySendNow(); });
    if (stop_) return;
    // A short wait lets the events of one moment travel together.
    wake_.wait_for(lock, Seconds(AnalyticsUploader::kGatherSeconds),
                   [&] { return stop_ || pending_.size() >= AnalyticsUploader::kBatchSize; });
    if (stop_) return;
    // The wait released the lock, so the gate may have changed or the queue been cleared. This
    // check also guarantees at least one event, which the index count - 1 below relies on.
    if (!MaySendNow()) continue;
    const size_t count = std::min(pending_.size(), AnalyticsUploader::kBatchSize);
    std::string body = "[";
    // The events are copied, not removed: a failed post leaves them at the front of the queue for
    // the next try.
    for (size_t i = 0; i < count; ++i) body += (i ? "," : "") + pending_[i].text;
    body += "]";
    const uint64_t lastSeq = pending_[count - 1].seq;
    const uint64_t epoch = epoch_;
    inFlight_ = true;
    lock.unlock();
    const HttpResponse response = HttpClient::PostJson(url_, body, AnalyticsUploader::kTimeoutSeconds);
    if (response.ok()) {
      if (failures > 0) Log::Info(Cat("AnalyticsUploader: analytics events reach ", where, " again"));
      failures = 0;
      Acknowledge(lastSeq, epoch);
      lock.lock();
      inFlight_ = false;
      continue;
    }
    ++failures;
    const double delay = AnalyticsUploader::RetryDelay(failures);
    if (failures == 1) {
      const std::string why = response.status ? Cat("HTTP ", response.status) : response.error;
      Log::Warning(Cat("AnalyticsUploader: sending ", count, " analytics event(s) to ", where, " failed (", why,
                       "); retrying, waiting up to ", AnalyticsUploader::kMaxRetrySeconds, " s between tries"));
    }
    lock.lock();
    inFlight_ = false;
    // New events do not shorten this wait. A stop does, and so does a cleared queue, since the
    // failed batch no longer exists.
    wake_.wait_for(lock, Seconds(delay), [&] { return stop_ || epoch != epoch_; });
  }
}

std::unique_ptr<Delivery>& Current() {
  static std::unique_ptr<Delivery> delivery;
  return delivery;
}

}  // namespace

bool AnalyticsUploader::Start(const std::filesystem::path& dataDir, const std::string& url, std::string& error) {
  // Comes before the checks, so a refused address leaves delivery off even if one was running. It
  // also ends the old thread before the new delivery opens its files.
  Stop();
  if (const auto problem = HttpAddress::Problem(url)) {
    error = Cat("the analytics address ", HttpAddress::ForLog(url), " is refused: ", *problem);
    return false;
  }
  auto delivery = std::make_unique<Delivery>(dataDir, url);
  if (!delivery->Load(error)) return false;
  // Events left by an earlier run must not outlast a refusal made before this start, so they go
  // before the thread exists.
  if (gGate.load() == Gate::Refuse) delivery->Clear();
  Log::Info(Cat("AnalyticsUploader: analytics events go to ", HttpAddress::ForLog(url), " once consent allows; ",
                delivery->loaded(), " event(s) wait from an earlier run"));
  delivery->StartThread();
  Current() = std::move(delivery);
  return true;
}

void AnalyticsUploader::Stop() { Current().reset(); }

bool AnalyticsUploader::running() { return Current() != nullptr; }

void AnalyticsUploader::Enqueue(double t, std::string_view backend, std::string_view name, const json& params) {
  if (Current()) Current()->Enqueue(t, backend, name, params);
}

void AnalyticsUploader::SetGate(Gate gate) {
  // Stored before Clear runs: an Enqueue that gets the lock after the clearing then sees Refuse
  // and adds nothing.
  gGate.store(gate);
  if (!Current()) return;
  if (gate == Gate::Refuse) Current()->Clear();
  Current()->Wake();
}

AnalyticsUploader::Gate AnalyticsUploader::gate() { return gGate.load(); }

size_t AnalyticsUploader::pending() { return Current() ? Current()->pending() : 0; }

// Polls every 5 ms. Returns true at once when delivery is off, while a closed gate with events
// waiting uses up the whole time and gives false.
bool AnalyticsUploader::WaitUntilDelivered(double seconds) {
  const auto end = std::chrono::steady_clock::now() + Seconds(seconds);
  while (pending() > 0) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

double AnalyticsUploader::RetryDelay(int failures) {
  if (failures <= 1) return 1;
  // Doubles with each failure: 3 failures give 1 << 2, so 4 seconds, and 7 give 64. From 8 on the
  // limit is returned directly, which keeps the shift small however long the failures last.
  return failures >= 8 ? kMaxRetrySeconds : std::min(kMaxRetrySeconds, static_cast<double>(1 << (failures - 1)));
}

}  // namespace gv
