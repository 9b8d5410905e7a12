/*
 * Runs the tile builds on one thread and hands results over through a map guarded by mutex_. An
 * entry goes from waiting to done in Run and is erased by Take.
 */
#include "platform/nav/NavMeshWorker.hpp"

#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshGeometry.hpp"

namespace gv {

// Entries are made before the thread starts, so no lock is needed and Has knows the jobs at once.
NavMeshWorker::NavMeshWorker(std::vector<Job> jobs) {
  std::vector<uint64_t> hashes;
  for (const Job& job : jobs) {
    hashes.push_back(NavMeshGeometry::Hash(job.boxes, job.settings));
    results_[hashes.back()];
  }
  thread_ = std::thread(&NavMeshWorker::Run, this, std::move(jobs), std::move(hashes));
}

NavMeshWorker::~NavMeshWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  thread_.join();
}

void NavMeshWorker::Run(std::vector<Job> jobs, std::vector<uint64_t> hashes) {
  for (size_t i = 0; i < jobs.size(); ++i) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      const auto it = results_.find(hashes[i]);
      if (it == results_.end() || it->second.done) continue;  // taken, or the same geometry twice
    }
    Result built;
    // Builds without the lock, so Has never waits for a build. A failure is marked done as well,
    // or Take would wait forever.
    if (!NavMesh::BuildTile(jobs[i].boxes, jobs[i].settings, built.tile, built.error)) built.tile.clear();
    built.done = true;
    std::lock_guard lock(mutex_);
    const auto it = results_.find(hashes[i]);
    if (it != results_.end()) it->second = std::move(built);
    finished_.notify_all();
  }
}

bool NavMeshWorker::Has(uint64_t hash) const {
  std::lock_guard lock(mutex_);
  return results_.count(hash) != 0;
}

bool NavMeshWorker::Take(uint64_t hash, std::vector<unsigned char>& tile, std::string& error) {
  std::unique_lock lock(mutex_);
  const auto it = results_.find(hash);
  if (it == results_.end()) return false;
  // Waiting releases the mutex so that Run can store the result. The iterator survives because
  // erasing other map entries does not invalidate it.
  finished_.wait(lock, [&] { return it->second.done; });
  tile = std::move(it->second.tile);
  error = std::move(it->second.error);
  results_.erase(it);
  return true;
}

}  // namespace gv
