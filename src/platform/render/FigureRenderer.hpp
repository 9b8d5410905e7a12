#pragma once

#include <vector>

#include "platform/render/MeshRenderer.hpp"

namespace gv {

class World;

// Gathers the moving shapes of a frame: every active object with an Animator as a figure posed
// by its base-layer state (scaled to its capsule collider's height when it has one), and every
// playing particle system's particles as small puffs.
class FigureRenderer {
 public:
  void Collect(const World& world, std::vector<ShapeInstance>& out) const;

 private:
  void CollectFigures(const World& world, std::vector<ShapeInstance>& out) const;
  void CollectParticles(const World& world, std::vector<ShapeInstance>& out) const;
};

}  // namespace gv
