#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Light;

// Switches off the real-time shadows of its lights on the weaker phones of two memory bands.
class RealtimeLightHandler : public Behaviour {
 public:
  std::vector<Handle<Light>> lights;

  // Every spot, directional and point light that casts shadows stops casting them.
  void DisableRealtimeShadows();
  // By this machine's memory figures (SystemInfo).
  bool IsLowEndDevice() const;
  // Low end: 1800..2200 MB of system memory with 512 MB of graphics memory or less, or
  // 2800..3200 MB with 768 MB or less. Every other machine, smaller ones included, is not.
  static bool IsLowEnd(int systemMemoryMB, int graphicsMemoryMB);

 protected:
  void Start() override;
};

}  // namespace gv
