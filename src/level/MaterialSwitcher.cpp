/*
 * Chooses between two materials once, at Start, and writes the choice into one slot of the
 * renderer. The device's memory figures go through IsLowEnd, and ApplyMaterial does the write.
 */
#include "level/MaterialSwitcher.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/SystemInfo.hpp"
#include "platform/graphics/Renderer.hpp"

namespace gv {
namespace {
constexpr int kLowEndSystemMB = 4096;
constexpr int kLowEndGraphicsMB = 512;
}  // namespace

bool MaterialSwitcher::IsLowEnd(int systemMemoryMB, int graphicsMemoryMB) {
  // Either figure alone is enough: 8192 MB of system memory with 512 MB of graphics memory is low
  // end, 4097 with 513 is not.
  return systemMemoryMB <= kLowEndSystemMB || graphicsMemoryMB <= kLowEndGraphicsMB;
}

bool MaterialSwitcher::IsLowEndDevice() const {
  return IsLowEnd(SystemInfo::systemMemorySize(), SystemInfo::graphicsMemorySize());
}

void MaterialSwitcher::Start() { ApplyMaterial(IsLowEndDevice() ? lowEndMaterial : highEndMaterial); }

void MaterialSwitcher::ApplyMaterial(std::shared_ptr<const Material> material) {
  Renderer* renderer = treeRenderer.get();
  if (renderer == nullptr || material == nullptr) return;
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (materialIndexToReplace >= 0 && materialIndexToReplace < static_cast<int>(renderer->materials.size())) {
    renderer->materials[static_cast<size_t>(materialIndexToReplace)] = std::move(material);
    return;
  }
  Log::Warning(Cat("Material index ", materialIndexToReplace, " is out of range on ", gameObject()->name));
}

void MaterialSwitcher::AutoAssignRenderer() { treeRenderer = GetComponent<Renderer>(); }

}  // namespace gv
