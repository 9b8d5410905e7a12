#pragma once

namespace gv {

// One behaviour state of an enemy; its controller calls Enter when it switches to the state,
// Execute every frame while it is current and Exit when it switches away.
class IEnemyAIState {
 public:
  virtual ~IEnemyAIState() = default;
  virtual void Enter() = 0;
  virtual void Execute() = 0;
  virtual void Exit() = 0;
  virtual const char* Name() const = 0;  // for the dump: "Idle", "Patrol", "Shocked", ...
};

}  // namespace gv
