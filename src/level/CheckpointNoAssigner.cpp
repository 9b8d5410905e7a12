/*
 * Numbers cover points in two steps that share allLevelCheckpoints: fill the number list first,
 * then copy it to the points by index.
 */
#include "level/CheckpointNoAssigner.hpp"

#include "level/CoverPoint.hpp"
#include "platform/core/Log.hpp"

namespace gv {

void CheckpointNoAssigner::AddCheckpointValues() {
  // Run twice with 3, the list is 1, 2, 3, 1, 2, 3; the copy still reads only the first three.
  for (int i = 1; i <= allCheckpointsNo; ++i) allLevelCheckpoints.checkpointvalue.push_back(i);
}

void CheckpointNoAssigner::AddCheckpointValuesToCheckpoints() {
  const auto& points = allLevelCheckpoints.points;
  const auto& values = allLevelCheckpoints.checkpointvalue;
  for (int i = 0; i < allCheckpointsNo; ++i) {
    const size_t at = static_cast<size_t>(i);
    if (at >= points.size() || at >= values.size() || !points[at]) {
      Log::Warning(Cat("CheckpointNoAssigner '", name(), "': no cover point or number at ", i, "; skipped"));
      continue;
    }
    points[at]->currentCoverNo = values[at];
  }
}

}  // namespace gv
