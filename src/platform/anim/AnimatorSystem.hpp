#pragma once

#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/core/World.hpp"

namespace gv {

class Animator;

// Steps every active and enabled animator once a frame, in the module OnUpdate phase (after
// Update, routines and delayed calls), on game time: at time scale 0 nothing moves. Animators
// join when they wake and leave when destroyed; one added during the pass steps from the next frame.
class AnimatorSystem final : public WorldModule {
 public:
  void Add(Animator* animator);
  void OnUpdate() override;
  int count() const { return static_cast<int>(animators_.size()); }

 private:
  std::vector<Handle<Animator>> animators_;
};

}  // namespace gv
