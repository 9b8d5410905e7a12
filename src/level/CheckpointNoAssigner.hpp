#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class CoverPoint;

// The cover points of a level and the checkpoint numbers given to them.
struct AllLevelCheckpoints {
  std::vector<Handle<CoverPoint>> points;
  std::vector<int> checkpointvalue;
};

// An authoring tool that numbers a level's cover points 1, 2, ... for the checkpoint analytics
// event. Run by hand while authoring; nothing calls it during play.
class CheckpointNoAssigner : public Behaviour {
 public:
  AllLevelCheckpoints allLevelCheckpoints;
  int allCheckpointsNo = 0;

  // Appends 1 .. allCheckpointsNo to checkpointvalue (without clearing it first).
  void AddCheckpointValues();
  // Gives points[i] the number checkpointvalue[i], for i below allCheckpointsNo; entries missing
  // on either list are skipped with a log line.
  void AddCheckpointValuesToCheckpoints();
};

}  // namespace gv
