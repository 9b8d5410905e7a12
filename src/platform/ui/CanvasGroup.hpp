#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

class GameObject;

// What the canvas groups over an object allow, combined: the most restrictive wins and the
// alphas multiply.
struct GroupState {
  float alpha = 1;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Fades and locks a whole subtree of UI at once: a panel shown or hidden by its alpha, made
// untouchable (blocksRaycasts false lets touches through to what lies beneath) or left visible
// but inert (interactable false). Groups nest; a group with ignoreParentGroups starts afresh.
class CanvasGroup final : public Behaviour {
 public:
  float alpha = 1;  // 0..1, clamped where it is used
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined state of the active groups on the object and its ancestors.
  static GroupState StateOf(const GameObject* object);
  // Adds the active groups on this one object to `state`, the state of the groups above it.
  static GroupState Combine(GroupState state, const GameObject* object);

  // Shows the group (opaque, interactable, catching touches) or hides it (transparent, letting
  // touches through); nothing without a group.
  static void SetShown(CanvasGroup* group, bool shown);
};

}  // namespace gv
