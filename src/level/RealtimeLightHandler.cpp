/*
 * Turns off real-time shadows once, at start, when the device's memory figures fall in a low-end
 * band; the listed lights themselves stay lit.
 */
#include "level/RealtimeLightHandler.hpp"

#include "platform/device/SystemInfo.hpp"
#include "platform/graphics/Light.hpp"

namespace gv {

bool RealtimeLightHandler::IsLowEnd(int systemMemoryMB, int graphicsMemoryMB) {
  // Both figures must fit: 2048 MB of system memory with 512 MB of graphics memory is low-end,
  // with 1024 MB it is not. A size between the bands, such as 2500 MB, matches neither.
  const bool twoGigabytes = systemMemoryMB >= 1800 && systemMemoryMB <= 2200 && graphicsMemoryMB <= 512;
  const bool threeGigabytes = systemMemoryMB >= 2800 && systemMemoryMB <= 3200 && graphicsMemoryMB <= 768;
  return twoGigabytes || threeGigabytes;
}

bool RealtimeLightHandler::IsLowEndDevice() const {
  return IsLowEnd(SystemInfo::systemMemorySize(), SystemInfo::graphicsMemorySize());
}

void RealtimeLightHandler::Start() {
  if (IsLowEndDevice()) DisableRealtimeShadows();
}

void RealtimeLightHandler::DisableRealtimeShadows() {
  for (const Handle<Light>& handle : lights) {
    Light* light = handle.get();
    // A listed light may be gone by now, and one that casts no shadows keeps its strength value.
    if (light == nullptr || light->shadows == LightShadows::None) continue;
    if (light->type == LightType::Spot || light->type == LightType::Directional ||
        light->type == LightType::Point) {
      light->shadows = LightShadows::None;
      light->shadowStrength = 0;
    }
  }
}

}  // namespace gv
