#pragma once

#include <memory>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/graphics/Material.hpp"

namespace gv {

class Renderer;

// Gives one material slot of a renderer (a tree, say) the cheaper material on weaker machines.
class MaterialSwitcher : public Behaviour {
 public:
  std::shared_ptr<const Material> highEndMaterial;
  std::shared_ptr<const Material> lowEndMaterial;
  Handle<Renderer> treeRenderer;
  int materialIndexToReplace = 0;

  // Puts `material` into the slot; nothing without a renderer or a material, and a warning
  // (nothing changed) when the slot does not exist.
  void ApplyMaterial(std::shared_ptr<const Material> material);
  // By this machine's memory figures (SystemInfo).
  bool IsLowEndDevice() const;
  // Low end: 4096 MB of system memory or less, or 512 MB of graphics memory or less.
  static bool IsLowEnd(int systemMemoryMB, int graphicsMemoryMB);
  // Authoring: takes the renderer of its own object.
  void AutoAssignRenderer();

 protected:
  void Start() override;
};

}  // namespace gv
