#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/graphics/Material.hpp"

namespace gv {

// What an object is drawn with: its material slots, in order. Plain data for a renderer; no
// drawing happens here. Slots may be shared between renderers, as authored materials are.
class Renderer : public Behaviour {
 public:
  std::vector<std::shared_ptr<const Material>> materials;
};

}  // namespace gv
