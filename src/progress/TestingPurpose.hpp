#pragma once

#include <memory>

namespace gv {

// The test override shared by several scenes: with isTesting set, the level shown (and the
// environment, dialogue and gear chosen for it) is TestingLevelIndex instead of the stored level
// index. Rewards, analytics and the level advance still use the stored values.
struct TestingPurpose {
  bool isTesting = false;
  int TestingLevelIndex = 0;

  // The one asset the scene builders hand to the controller, the gear, the environment loader and
  // the menu. Off unless the run asked for it (`--test-override N`, docs/command-line.md).
  static std::shared_ptr<const TestingPurpose> Shared();
  static void SetShared(const TestingPurpose& value);
};

}  // namespace gv
