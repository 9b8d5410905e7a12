#pragma once

#include <optional>

#include "platform/device/SystemInfo.hpp"

namespace gv::test {

// Pretends a machine's memory figures for one test and gives the real ones back afterwards.
struct FakeDevice {
  FakeDevice(int systemMB, int graphicsMB) {
    SystemInfo::SetSystemMemorySizeForTesting(systemMB);
    SystemInfo::SetGraphicsMemorySizeForTesting(graphicsMB);
  }
  ~FakeDevice() {
    SystemInfo::SetSystemMemorySizeForTesting(std::nullopt);
    SystemInfo::SetGraphicsMemorySizeForTesting(std::nullopt);
  }
  FakeDevice(const FakeDevice&) = delete;
  FakeDevice& operator=(const FakeDevice&) = delete;
};

}  // namespace gv::test
