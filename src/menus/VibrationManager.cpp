/*
 * Static front to the haptics plugin that forwards a call only while the stored setting allows it.
 * The setting is read again at each call, so a change applies from the next one.
 */
#include "menus/VibrationManager.hpp"

#include "platform/device/Haptics.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {
// Only the value 1 counts as on; any other number silences every operation here.
bool On() { return DataSaver::Heptic == 1; }
}  // namespace

// Not gated by the setting, so haptics switched on later find the plugin already started.
void VibrationManager::Awake() { Haptics::Init(); }

void VibrationManager::Vibrate() {
  if (On()) Haptics::Vibrate();
}

void VibrationManager::Vibrate(int64_t milliseconds) {
  if (On()) Haptics::Vibrate(milliseconds);
}

void VibrationManager::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  if (On()) Haptics::Vibrate(pattern, repeat);
}

void VibrationManager::Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) {
  if (On()) Haptics::Vibrate(pattern, amplitudes, repeat);
}

void VibrationManager::StopVibration() {
  if (On()) Haptics::Cancel();
}

void VibrationManager::SpecialVibrate(SpecialVibrationTypes type) {
  if (!On()) return;
  switch (type) {
    case SpecialVibrationTypes::Peek: Haptics::Play(Haptics::Preset::Peek); break;
    case SpecialVibrationTypes::Nope: Haptics::Play(Haptics::Preset::Nope); break;
    case SpecialVibrationTypes::Pop: Haptics::Play(Haptics::Preset::Pop); break;
  }
}

}  // namespace gv
