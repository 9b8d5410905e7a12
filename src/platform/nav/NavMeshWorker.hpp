#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/nav/NavBox.hpp"

namespace gv {

// Builds navigation mesh tiles on one worker thread, in the order asked, while the game goes on
// (the window's splash and loading panels), so that a mesh the game needs and cannot read from a
// file is ready, or nearly, when the scene that needs it is built.
class NavMeshWorker {
 public:
  struct Job {
    std::vector<NavBox> boxes;
    NavBuildSettings settings;
  };

  explicit NavMeshWorker(std::vector<Job> jobs);
  ~NavMeshWorker();  // waits for the build under way, skips the rest
  NavMeshWorker(const NavMeshWorker&) = delete;
  NavMeshWorker& operator=(const NavMeshWorker&) = delete;

  // Whether a job of geometry `hash` was given (and not yet taken).
  bool Has(uint64_t hash) const;
  // Waits for the job of `hash` and hands over its tile (empty with `error` when the build failed);
  // false when no such job was given or it was taken already.
  bool Take(uint64_t hash, std::vector<unsigned char>& tile, std::string& error);

 private:
  struct Result {
    bool done = false;
    std::vector<unsigned char> tile;
    std::string error;
  };
  void Run(std::vector<Job> jobs, std::vector<uint64_t> hashes);

  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::map<uint64_t, Result> results_;  // by geometry hash; an entry exists from the start
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace gv
