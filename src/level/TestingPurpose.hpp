#pragma once

namespace gv {

// The test override shared by several scenes: with isTesting set, the level shown (and the
// environment, dialogue and gear chosen for it) is TestingLevelIndex instead of the stored level
// index. Rewards, analytics and the level advance still use the stored values.
struct TestingPurpose {
  bool isTesting = false;
  int TestingLevelIndex = 0;
};

}  // namespace gv
