/*
 * Walks the registered animators in the order they were added, then drops the ones that are gone.
 */
#include "platform/anim/AnimatorSystem.hpp"

#include <algorithm>

#include "platform/anim/Animator.hpp"
#include "platform/core/Time.hpp"

namespace gv {

void AnimatorSystem::Add(Animator* animator) { animators_.push_back(animator); }

void AnimatorSystem::OnUpdate() {
  const float delta = Time::deltaTime();
  // Fixed before the loop and walked by index, because an event method may wake another animator
  // and grow the list.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].get();
    if (animator && !animator->destroyPending() && animator->isActiveAndEnabled()) animator->Step(delta);
  }
  std::erase_if(animators_, [](const Handle<Animator>& h) { return h.get() == nullptr; });
}

}  // namespace gv
