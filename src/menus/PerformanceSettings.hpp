#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// A graphics quality level and the frame rate it is played at.
struct PerformanceData {
  int QualityIndex = 0;
  int TargetFrameRate = 30;  // frames a second
};

// Chooses the quality level and the frame rate from the machine's memory once, at its first
// frame, and frees what it can when the system says memory runs low. One for the whole process:
// it survives scene loads.
class PerformanceSettings : public Behaviour {
 public:
  static inline Handle<PerformanceSettings> Instance;
  static inline PerformanceData CurrentProfile;

  // The six profiles by memory band (up to 1024 MB, 2048, 3072, 4096, 6144, above).
  static std::vector<PerformanceData> Profiles();
  // The profile index of `systemMemoryMB`.
  static int ProfileIndexOf(int systemMemoryMB);
  int RamIndex() const;  // of this machine's memory
  int profileIndex() const { return profileIndex_; }
  void SetQuality();
  void Optimize_OnLowMemory();

  // Makes the process's one instance unless there is one.
  static PerformanceSettings* FindOrCreate();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::vector<PerformanceData> profiles_;
  int profileIndex_ = -1;  // until the first frame
  int lowMemoryListener_ = 0;
};

}  // namespace gv
