#include <gtest/gtest.h>

#include "platform/core/Log.hpp"

// Tests keep stderr for their own failures: log lines go nowhere unless a test captures them.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  gv::Log::SetEchoToStderr(false);
  return RUN_ALL_TESTS();
}
