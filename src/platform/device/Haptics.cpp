/*
 * Turns haptics requests into trace entries, each with an operation name and an argument array.
 * The vibration calls do not consult the initialised flag, so they record before Init as well.
 */
#include "platform/device/Haptics.hpp"

#include "platform/core/Trace.hpp"

namespace gv {
namespace {

bool& Initialised() {
  static bool initialised = false;
  return initialised;
}

void Record(const char* op, Trace::Fields args) {
  Trace::Record({{"kind", "haptics"}, {"op", op}, {"args", std::move(args)}});
}

}  // namespace

void Haptics::Init() {
  // Repeated calls leave a single Init entry until ResetForTesting clears the flag.
  if (Initialised()) return;
  Initialised() = true;
  Record("Init", Trace::Fields::array());
}

bool Haptics::initialised() { return Initialised(); }

void Haptics::Vibrate() { Record("Vibrate", Trace::Fields::array()); }

void Haptics::Vibrate(int64_t milliseconds) { Record("Vibrate", Trace::Fields::array({milliseconds})); }

void Haptics::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  Record("VibratePattern", Trace::Fields::array({pattern, repeat}));
}

// Shares its operation name with the overload above; the entries differ by their arguments, three
// here against two there.
void Haptics::Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) {
  Record("VibratePattern", Trace::Fields::array({pattern, amplitudes, repeat}));
}

void Haptics::VibrateAndroid(const std::vector<int64_t>& pattern, int repeat) {
  Record("VibrateAndroid", Trace::Fields::array({pattern, repeat}));
}

void Haptics::Cancel() { Record("Cancel", Trace::Fields::array()); }

void Haptics::Play(Preset preset) { Record(PresetName(preset), Trace::Fields::array()); }

const char* Haptics::PresetName(Preset preset) {
  switch (preset) {
    case Preset::Peek: return "VibratePeek";
    case Preset::Nope: return "VibrateNope";
    case Preset::Pop: return "VibratePop";
  }
  // Reached only by a value that no case names, such as a cast integer, which is then recorded as
  // Pop.
  return "VibratePop";
}

void Haptics::ResetForTesting() { Initialised() = false; }

}  // namespace gv
