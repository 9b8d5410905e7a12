/*
 * Chooses a graphics quality and frame rate from the amount of system memory and applies them at
 * start. Awake keeps a single instance that outlives scene changes, Start picks the profile and
 * applies it, and the low-memory listener lives between OnEnable and OnDisable.
 */
#include "menus/PerformanceSettings.hpp"

#include "platform/core/Core.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/QualitySettings.hpp"

namespace gv {

// One entry per index from ProfileIndexOf, each a quality index and a frame rate; a new memory
// bound there needs a new entry here.
std::vector<PerformanceData> PerformanceSettings::Profiles() {
  return {{0, 30}, {0, 30}, {1, 30}, {2, 30}, {3, 60}, {3, 60}};
}

// Bounds are inclusive: 3072 gives 2 and 3073 gives 3. Anything above 6144 gives 5, the last of
// the six profiles.
int PerformanceSettings::ProfileIndexOf(int systemMemoryMB) {
  static constexpr int kUpperBoundsMB[] = {1024, 2048, 3072, 4096, 6144};
  int index = 0;
  for (int bound : kUpperBoundsMB) {
    if (systemMemoryMB <= bound) return index;
    ++index;
  }
  return index;
}

int PerformanceSettings::RamIndex() const { return ProfileIndexOf(SystemInfo::systemMemorySize()); }

void PerformanceSettings::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(gameObject());  // one per process
    return;
  }
  Instance = this;
  GameObject::DontDestroyOnLoad(gameObject());
}

void PerformanceSettings::Start() {
  profiles_ = Profiles();
  profileIndex_ = RamIndex();
  CurrentProfile = profiles_[static_cast<size_t>(profileIndex_)];
  SetQuality();
}

void PerformanceSettings::SetQuality() {
  QualitySettings::SetQualityLevel(CurrentProfile.QualityIndex);
  QualitySettings::SetTargetFrameRate(CurrentProfile.TargetFrameRate);
  Log::Info(Cat("performance: ", SystemInfo::systemMemorySize(), " MB of memory, profile ", profileIndex_, ", quality ",
                CurrentProfile.QualityIndex, ", ", CurrentProfile.TargetFrameRate, " frames a second"));
}

void PerformanceSettings::Optimize_OnLowMemory() {
  // What the game holds is made at start-up and referenced throughout (clips, content), so
  // there are no unreferenced assets to drop; the notice is logged so a report shows it came.
  Log::Info("performance: the system is low on memory; nothing unreferenced is held to release");
}

void PerformanceSettings::OnEnable() {
  // A non-zero value means a listener is registered, so enabling again doesn't add a second.
  if (lowMemoryListener_) return;
  lowMemoryListener_ = Device::AddLowMemoryListener([self = Handle<PerformanceSettings>(this)] {
    if (self) self->Optimize_OnLowMemory();
  });
}

void PerformanceSettings::OnDisable() {
  if (lowMemoryListener_) Device::RemoveLowMemoryListener(lowMemoryListener_);
  lowMemoryListener_ = 0;
}

void PerformanceSettings::OnDestroy() {
  // A duplicate destroyed by Awake leaves the handle to the kept one alone.
  if (Instance.get() == this) Instance = nullptr;
}

PerformanceSettings* PerformanceSettings::FindOrCreate() {
  if (Instance) return Instance.get();
  // Instance is set only in Awake, so this finds one whose Awake hasn't run yet.
  if (auto* existing = World::current().FindObjectOfType<PerformanceSettings>(true)) return existing;
  return GameObject::Create("PerformanceSettings")->AddComponent<PerformanceSettings>();
}

}  // namespace gv
