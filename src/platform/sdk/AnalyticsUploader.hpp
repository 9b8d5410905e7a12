#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gv {

// The analytics stand-in's real transport: events wait in a queue kept in the data directory and
// a background thread POSTs them in batches, as a JSON array of
//   {"id":"<install>-<n>","t":12.5,"backend":"cloud","name":"BTN_Play","params":{}}
// to the configured address. An event whose batch got a 2xx answer is never sent again; one whose
// answer a killed process never saw is sent again with the same id. Failures are retried after
// 1, 2, 4 ... at most 64 seconds. The frame only appends a line to the queue file; it never waits
// on the network. Nothing is sent until the gate says so (consent).
//
// Files in the data directory: `analytics-queue.jsonl` (the events not known to be delivered, one
// per line as sent) and `analytics-queue.state` ({"install":"…","acked":n}: every event up to
// number n is delivered or dropped).
class AnalyticsUploader {
 public:
  static constexpr const char* kQueueFileName = "analytics-queue.jsonl";
  static constexpr const char* kStateFileName = "analytics-queue.state";
  static constexpr size_t kBatchSize = 100;          // events in one POST at most
  static constexpr size_t kMaxPending = 20000;       // further events are dropped (logged once)
  static constexpr double kTimeoutSeconds = 5;       // of one POST
  static constexpr double kGatherSeconds = 0.25;     // a batch waits this long for more events
  static constexpr double kMaxRetrySeconds = 64;     // the longest wait between failed tries

  // What may happen to events now. Hold: keep them, send nothing (no answer yet). Send: keep and
  // send. Refuse: keep nothing; the queue is emptied.
  enum class Gate { Hold, Send, Refuse };

  // Starts the delivery to `url` with its queue in `dataDir`, loading what an earlier run left.
  // False, with the reason in `error`, for an address that is not http or https or a queue that
  // cannot be written; delivery then stays off. A running delivery is stopped first.
  static bool Start(const std::filesystem::path& dataDir, const std::string& url, std::string& error);
  // Stops the thread (an exchange in flight is waited for, at most its timeout). The queue stays.
  static void Stop();
  static bool running();

  // Queues one event (main thread). Nothing happens while delivery is off or the gate refuses.
  static void Enqueue(double t, std::string_view backend, std::string_view name, const nlohmann::ordered_json& params);
  // The gate starts at Hold in every process; it is kept across Start and Stop.
  static void SetGate(Gate gate);
  static Gate gate();

  // Events queued and not yet acknowledged.
  static size_t pending();
  // For tests and benchmarks: waits until nothing is pending, up to `seconds` of real time.
  static bool WaitUntilDelivered(double seconds);

  // The wait after `failures` failed tries in a row: 1, 2, 4 ... 64 seconds, never more.
  static double RetryDelay(int failures);
};

}  // namespace gv
