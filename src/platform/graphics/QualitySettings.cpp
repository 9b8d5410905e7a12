/*
 * Keeps the quality level and the frame-rate target in one process-wide state, built on first use.
 * The setters normalise their input, so the getters return the stored values unchecked.
 */
#include "platform/graphics/QualitySettings.hpp"

#include <algorithm>

namespace gv {
namespace {

constexpr QualitySettings::Level kLevels[QualitySettings::kLevelCount] = {
    {false, 0.7f}, {false, 0.85f}, {true, 1.0f}, {true, 1.0f}};

struct State {
  int level = QualitySettings::kLevelCount - 1;
  int frameRate = -1;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

int QualitySettings::GetQualityLevel() { return Current().level; }

void QualitySettings::SetQualityLevel(int level) { Current().level = std::clamp(level, 0, kLevelCount - 1); }

QualitySettings::Level QualitySettings::LevelOf(int level) { return kLevels[std::clamp(level, 0, kLevelCount - 1)]; }

int QualitySettings::targetFrameRate() { return Current().frameRate; }

// Zero and negative rates are all stored as -1, so readers have one value to test for.
void QualitySettings::SetTargetFrameRate(int framesPerSecond) { Current().frameRate = framesPerSecond > 0 ? framesPerSecond : -1; }

void QualitySettings::Reset() { Current() = State{}; }

}  // namespace gv
